/*
 * Reruns the current test function in a child of this executable, marked by an environment
 * variable. Root's child becomes nobody; any other user's child closes a given path instead.
 * runChild() tells a child that could not start or drop its rights apart from one that ran, and
 * hands back its merged output.
 */
#include "support/UnprivilegedChild.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace unprivileged {

namespace {

// Its presence makes isChild() true; its value is what childValue() returns.
const char* const childVariable = "TOVRIN_UNPRIVILEGED_CHILD";
// The child's status when it could not become the user nobody.
constexpr int cannotDropStatus = 77;

} // namespace

bool isChild() { return qEnvironmentVariableIsSet(childVariable); }

QString childValue() { return qEnvironmentVariable(childVariable); }

ChildRun runChild(const QString& workingDirectory, const QString& value, const QByteArray& closeAfterEntering)
{
    // When not root, uid and gid stay 0 and are never used.
    const bool root = ::geteuid() == 0;
    uid_t uid = 0;
    gid_t gid = 0;
    if (root) {
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody)
            return { false, false, QStringLiteral("there is no user nobody to run as") };
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
    }

    // A single "function:tag" argument makes QTest run just that function with that data row.
    QString function = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        function += QLatin1Char(':') + QString::fromLocal8Bit(QTest::currentDataTag());
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({ function });
    child.setWorkingDirectory(workingDirectory);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childVariable), value);
    // The offscreen platform lets the child run without a display connection.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Root's runtime directory is closed to nobody; Qt makes one of its own.
    if (root)
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Runs in the child after it entered its working directory, before the test executable starts:
    // system calls only.
    child.setChildProcessModifier([root, uid, gid, closeAfterEntering] {
        if (!root) {
            // A relative path resolves against the working directory, since this runs after
            // entering it.
            if (!closeAfterEntering.isEmpty())
                ::chmod(closeAfterEntering.constData(), 0);
            return;
        }
        // Groups and gid must be dropped while still root; after setuid they could no longer be
        // changed.
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(cannotDropStatus);
    });
    child.start();
    if (!child.waitForStarted(30000))
        return { false, false, QStringLiteral("the test executable could not be started as an unprivileged user: ") + child.errorString() };
    child.waitForFinished(60000);
    const QString output = QString::fromLocal8Bit(child.readAll());
    // Checked only on a normal exit, since a crash carries no meaningful exit code.
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == cannotDropStatus)
        return { false, false, QStringLiteral("this process cannot become the user nobody") };
    // ran is true even when the child crashed; passed needs a normal exit with code 0.
    return { true, child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output };
}

} // namespace unprivileged
