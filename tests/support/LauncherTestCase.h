#pragma once

#include "support/GameFixture.h"
#include "support/LauncherSession.h"
#include "support/MessageBoxWatcher.h"

#include <QObject>

#include <functional>
#include <memory>

// The start most window tests share: the fixture installation on drive C:, a watcher that answers
// every message box, and the main window open and active. Test classes derive from it and call
// open() from init() (or from a test, with its own arguments) and close() from cleanup().
class LauncherTestCase : public QObject {
protected:
    // Lays out more of the installation, or installs a drive table of its own, before the window
    // opens.
    using Preparation = std::function<void(const GameFixture&)>;

    // False when the window did not come up; callers wrap it in QVERIFY.
    bool open(const QStringList& arguments = {}, const Preparation& prepare = {});
    // Closes the window, if open; true when no message box appeared on the way.
    bool close();

    std::unique_ptr<GameFixture> m_fixture;
    std::unique_ptr<MessageBoxWatcher> m_messages;
    std::unique_ptr<LauncherSession> m_session;
};
