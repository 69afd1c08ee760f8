/*
 * Builds the fixture, installs its drive table, then starts the watcher; uninstall() reports
 * whether any box went untaken.
 */
#include "support/InstallationTestCase.h"

bool InstallationTestCase::install()
{
    m_fixture = std::make_unique<GameFixture>();
    if (!m_fixture->isValid())
        return false;
    m_fixture->installDrives();
    m_messages = std::make_unique<MessageBoxWatcher>();
    return true;
}

bool InstallationTestCase::uninstall()
{
    // A missing watcher, as after a failed install(), counts as quiet.
    const bool quiet = !m_messages || m_messages->seen().empty();
    m_messages.reset();
    m_fixture.reset();
    return quiet;
}
