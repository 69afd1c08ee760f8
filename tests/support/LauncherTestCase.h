#pragma once

#include "support/InstallationTestCase.h"
#include "support/LauncherSession.h"

#include <QStringList>

#include <functional>
#include <memory>

// The start every window test shares: the installation and the message-box watcher of
// InstallationTestCase, and the main window open and active. Test classes derive from it, open the
// window from init() or from a test (with its own arguments), and call close() from cleanup().
class LauncherTestCase : public InstallationTestCase {
protected:
    // Lays out more of the installation, or installs a drive table of its own, before the window
    // opens.
    using Preparation = std::function<void(const GameFixture&)>;

    // Opens the main window, after install() when no test called it (one that lays out its
    // installation in init() does). False when the window did not come up; callers wrap it in
    // QVERIFY.
    bool open(const QStringList& arguments = {}, const Preparation& prepare = {});
    // Closes the window, if open, and removes the installation; true when every message box that
    // appeared on the way was taken by the test (m_messages->take()).
    bool close();

    std::unique_ptr<LauncherSession> m_session;
};
