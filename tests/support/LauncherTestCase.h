#pragma once

#include "support/GameFixture.h"
#include "support/LauncherSession.h"
#include "support/MessageBoxWatcher.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

// The start every window test shares: the fixture installation on drive C:, a watcher that answers
// every message box, and the main window open and active. Test classes derive from it, open the
// window from init() or from a test (with its own arguments), and call close() from cleanup().
class LauncherTestCase : public QObject {
protected:
    // Lays out more of the installation, or installs a drive table of its own, before the window
    // opens.
    using Preparation = std::function<void(const GameFixture&)>;

    // The installation and the watcher without the window: for a test of controls on a window of
    // their own, or one that lays out its installation in init(). open() makes them when nobody
    // did. False when the fixture could not be made.
    bool install();
    // False when the window did not come up; callers wrap it in QVERIFY.
    bool open(const QStringList& arguments = {}, const Preparation& prepare = {});
    // Closes the window, if open, and removes the installation; true when every message box that
    // appeared on the way was taken by the test (m_messages->take()).
    bool close();

    std::unique_ptr<GameFixture> m_fixture;
    std::unique_ptr<MessageBoxWatcher> m_messages;
    std::unique_ptr<LauncherSession> m_session;
};
