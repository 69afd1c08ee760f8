#pragma once

#include "support/GameFixture.h"
#include "support/MessageBoxWatcher.h"

#include <QObject>

#include <memory>

// The start every test of the controls shares: the fixture installation on drive C: and a watcher
// that answers every message box. Tests of controls on a window of their own derive from it;
// tests of the main window derive from LauncherTestCase, which opens that window on top.
class InstallationTestCase : public QObject {
protected:
    // False when the fixture could not be made.
    bool install();
    // Removes the installation; true when every message box that appeared on the way was taken
    // by the test (m_messages->take()).
    bool uninstall();

    std::unique_ptr<GameFixture> m_fixture;
    std::unique_ptr<MessageBoxWatcher> m_messages;
};
