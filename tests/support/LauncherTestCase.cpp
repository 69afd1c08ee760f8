/*
 * Opens the main window on a fresh fixture; close() tears down in reverse order and reports
 * whether any message box appeared.
 */
#include "support/LauncherTestCase.h"

#include <QTest>

bool LauncherTestCase::open(const QStringList& arguments, const Preparation& prepare)
{
    m_fixture = std::make_unique<GameFixture>();
    if (!m_fixture->isValid())
        return false;
    m_fixture->installDrives();
    // Runs after the default drive table, so it can replace it, and before the window opens.
    if (prepare)
        prepare(*m_fixture);
    m_messages = std::make_unique<MessageBoxWatcher>();
    // The watcher already exists here, so boxes raised while the window starts are answered.
    m_session = std::make_unique<LauncherSession>(arguments);
    return QTest::qWaitForWindowActive(m_session->window());
}

bool LauncherTestCase::close()
{
    // The window goes first, so boxes it raises while closing are still answered and counted.
    m_session.reset();
    const bool quiet = !m_messages || m_messages->seen().empty();
    m_messages.reset();
    m_fixture.reset();
    return quiet;
}
