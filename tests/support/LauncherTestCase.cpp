#include "support/LauncherTestCase.h"

#include <QTest>

bool LauncherTestCase::open(const QStringList& arguments, const Preparation& prepare)
{
    if (!m_messages && !install())
        return false;
    if (prepare)
        prepare(*m_fixture);
    // One main window at a time, as in the program: a test may open it again with other arguments.
    m_session.reset();
    m_session = std::make_unique<LauncherSession>(arguments);
    return QTest::qWaitForWindowActive(m_session->window());
}

bool LauncherTestCase::close()
{
    m_session.reset();
    return uninstall();
}
