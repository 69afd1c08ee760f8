// Start-up: where the drive and directory lists stand after the program starts with a given
// argument text, and how often the directory list's change handler ran on the way.
#include "support/BrowsingMoves.h"
#include "support/CountingForm1.h"
#include "support/GameFixture.h"
#include "support/LauncherSession.h"
#include "support/MessageBoxWatcher.h"
#include "support/PermissionBitsApply.h"

#include "toolkit/controls/FileListBox.h"
#include "toolkit/controls/ListBox.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <dirent.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void startValues_data();
    void startValues();
    void emptyArgumentLeavesListsAtWorkingDirectory();
    void failingLoadEndsWithStatusOne();
    void failingWindowEndsWithStatusOne();
    void startsInADirectoryThatCannotBeListed_data();
    void startsInADirectoryThatCannotBeListed();
    void programStartsInADirectoryThatCannotBeListed();
    void quitEndsAtOnce();
    void closingTheWindowEndsTheProgram();
};

void StartupTest::startValues_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("drive");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<int>("dirChanges");

    // C: is the fixture root and the working directory; D: holds D:\games; E: is not ready.
    QTest::newRow("empty") << QStringList() << "C:" << "C:\\" << 0;
    QTest::newRow("directory on C:") << QStringList { "C:\\quake2" } << "C:" << "C:\\quake2" << 1;
    QTest::newRow("any case, forward slashes") << QStringList { "c:/QUAKE2/" } << "C:" << "C:\\quake2" << 1;
    QTest::newRow("directory on D:") << QStringList { "D:\\games" } << "D:" << "D:\\games" << 2;
    QTest::newRow("D:'s current directory itself") << QStringList { "D:\\" } << "D:" << "D:\\" << 1;
    QTest::newRow("bare drive") << QStringList { "d:" } << "D:" << "D:\\" << 1;
    QTest::newRow("missing directory on D:") << QStringList { "D:\\nothere" } << "D:" << "D:\\" << 1;
    QTest::newRow("no such drive") << QStringList { "Q:\\games" } << "C:" << "C:\\" << 0;
    QTest::newRow("quoted path") << QStringList { "\"C:\\quake2\"" } << "C:" << "C:\\" << 0;
    QTest::newRow("blanks") << QStringList { "   " } << "C:" << "C:\\" << 0;
    QTest::newRow("path with a blank, split by the shell") << QStringList { "C:\\quake2\\my", "mod" } << "C:"
                                                            << "C:\\quake2\\my mod" << 1;
    QTest::newRow("drive not ready") << QStringList { "E:\\games" } << "E:" << "C:\\" << 0;
}

void StartupTest::startValues()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, drive);
    QFETCH(QString, directory);
    QFETCH(int, dirChanges);

    GameFixture fixture;
    QTemporaryDir driveD;
    QVERIFY(QDir(driveD.path()).mkpath("games"));
    fixture.installDrives({ { QChar('D'), driveD.path() }, { QChar('E'), fixture.root() + "/not-mounted" } });

    MessageBoxWatcher watcher;
    auto* form = new CountingForm1;
    LauncherSession session(arguments, std::unique_ptr<Form1>(form));

    QCOMPARE(form->Drive1->Drive(), drive);
    QCOMPARE(form->Dir1->Path(), directory);
    QCOMPARE(form->dirChanges, dirChanges);
    QVERIFY2(watcher.seen().empty(), "start-up ignores what it cannot apply");
    QVERIFY(session.programEnds().empty());
}

void StartupTest::emptyArgumentLeavesListsAtWorkingDirectory()
{
    GameFixture fixture;
    fixture.installDrives();
    QDir::setCurrent(fixture.gameHostPath() + "/baseq2/maps");
    toolkit::Drives::install({ { QChar('C'), fixture.root() } });

    auto* form = new CountingForm1;
    LauncherSession session({}, std::unique_ptr<Form1>(form));

    // Nothing changed, so nothing was refilled: the map lists show the working directory.
    QCOMPARE(form->driveChanges, 0);
    QCOMPARE(form->dirChanges, 0);
    QCOMPARE(form->Dir1->Path(), QString("C:\\quake2\\baseq2\\maps"));
    QCOMPARE(form->List1->ListCount(), 0);
    QCOMPARE(form->File1->Path(), QString("C:\\quake2\\baseq2\\maps"));
    QCOMPARE(form->File1->ListCount(), 3);
    QCOMPARE(form->File2->ListCount(), 3);
}

void StartupTest::failingLoadEndsWithStatusOne()
{
    // No drive C: at all: Form_Load cannot put the lists on it.
    QTemporaryDir driveD;
    const QString saved = QDir::currentPath();
    QDir::setCurrent(driveD.path());
    toolkit::Drives::install({ { QChar('D'), driveD.path() } });

    MessageBoxWatcher watcher;
    {
        LauncherSession session;
        QCOMPARE(session.programEnds(), std::vector<int> { 1 });
    }
    QCOMPARE(watcher.seen().size(), size_t(1));
    QCOMPARE(watcher.seen()[0].title, QString("Tovrin"));
    QCOMPARE(watcher.seen()[0].text, QString("Run-time error '68': Device unavailable: C:"));

    toolkit::Drives::install(toolkit::Drives::hostTable());
    QDir::setCurrent(saved);
}

void StartupTest::failingWindowEndsWithStatusOne()
{
    // Not a single drive: even the drive list cannot be built.
    GameFixture fixture;
    toolkit::Drives::install({});

    MessageBoxWatcher watcher;
    {
        LauncherSession session;
        QCOMPARE(session.programEnds(), std::vector<int> { 1 });
        QVERIFY(!session.window());
        // Nor is the half-built window left behind.
        for (const QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY(widget->objectName() != QLatin1String("Form1"));
    }
    QCOMPARE(watcher.seen().size(), size_t(1));
    QCOMPARE(watcher.seen()[0].title, QString("Tovrin"));
    QCOMPARE(watcher.seen()[0].text, QString("Run-time error '68': Device unavailable"));
}

namespace {

// A working directory that can be entered but not listed (mode 0311), the process standing in
// it, and C: over the fixture's root.
QString enterOnlyWorkingDirectory(const GameFixture& fixture)
{
    fixture.makeDirectory("Enter Only");
    const QString directory = fixture.root() + "/Enter Only";
    QFile::setPermissions(directory, QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    QDir::setCurrent(directory);
    toolkit::Drives::install({ { QChar('C'), fixture.root() } });
    return directory;
}

bool canList(const QString& directory)
{
    DIR* listing = ::opendir(QFile::encodeName(directory).constData());
    if (listing)
        ::closedir(listing);
    return listing != nullptr;
}

} // namespace

void StartupTest::startsInADirectoryThatCannotBeListed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QStringList>("directoryRows");
    QTest::addColumn<int>("baseMaps");

    QTest::newRow("with the game directory")
        << QStringList { "C:\\quake2" } << "C:\\quake2"
        << QStringList { "C:\\", "quake2", "baseq2", "ctf", "my mod", "nomaps" } << 3;
    QTest::newRow("without an argument") << QStringList {} << "C:\\Enter Only"
                                         << QStringList { "C:\\", "Enter Only" } << 0;
}

// The window opens: the lists start in the working directory with nothing listed there, the
// argument applies as usual, and the user browses elsewhere.
void StartupTest::startsInADirectoryThatCannotBeListed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, directory);
    QFETCH(QStringList, directoryRows);
    QFETCH(int, baseMaps);

    GameFixture fixture;
    QVERIFY(fixture.isValid());
    const QString workingDirectory = enterOnlyWorkingDirectory(fixture);
    {
        const PermissionBitsApply permissionBits;
        QVERIFY2(permissionBits.isActive(), "this process cannot give up reading every directory");
        QVERIFY(!canList(workingDirectory));

        MessageBoxWatcher watcher;
        LauncherSession session(arguments);
        Form1& form = session.form();
        QVERIFY(session.window() && session.window()->isVisible());
        QCOMPARE(form.Drive1->Drive(), QString("C:"));
        QCOMPARE(form.Dir1->Path(), directory);
        QCOMPARE(browsing::shownItems(browsing::viewOf(form.Dir1)), directoryRows);
        QCOMPARE(form.File1->ListCount(), baseMaps);

        browsing::doubleClickRow(browsing::viewOf(form.Dir1), "C:\\");
        QCOMPARE(form.Dir1->Path(), QString("C:\\"));
        QCOMPARE(browsing::shownItems(browsing::viewOf(form.Dir1)), QStringList({ "C:\\", "Enter Only", "quake2" }));
        QVERIFY(watcher.seen().empty());
        QVERIFY(session.programEnds().empty());
    }
    QFile::setPermissions(workingDirectory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

namespace {

// Runs in the child between fork and exec: root gives up the two capabilities that read every
// directory, for good. Taken out of the bounding set, running the program cannot hand them back;
// taken out of the sets the child holds, they are gone now. System calls only: nothing here may
// allocate. A process that is not root never had them, and the calls fail harmlessly.
void giveUpReadingEveryDirectory()
{
    ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
    ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct sets[2] {};
    if (::syscall(SYS_capget, &header, sets) != 0)
        return;
    const __u32 kept = ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    sets[0].effective &= kept;
    sets[0].permitted &= kept;
    sets[0].inheritable &= kept;
    ::syscall(SYS_capset, &header, sets);
}

// The capabilities a running process holds, from /proc.
quint64 effectiveCapabilities(qint64 processId)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(processId));
    if (!status.open(QIODevice::ReadOnly))
        return ~quint64(0);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("CapEff:"))
            return line.mid(7).trimmed().toULongLong(nullptr, 16);
    }
    return ~quint64(0);
}

} // namespace

// The program itself, started in such a directory with the game directory as its argument, as
// from a shell standing there: it comes up and stays up until it is ended.
void StartupTest::programStartsInADirectoryThatCannotBeListed()
{
    GameFixture fixture;
    QVERIFY(fixture.isValid());
    const QString workingDirectory = enterOnlyWorkingDirectory(fixture);

    QProcess program;
    program.setProgram(QStringLiteral(TOVRIN_PROGRAM));
    program.setArguments({ fixture.gameHostPath() });
    program.setWorkingDirectory(workingDirectory);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // Qt reports each paint of a window in this category. The first paint comes from the event
    // loop, so once it is reported, start-up is over; and a message box would be named in it.
    environment.insert("QT_LOGGING_RULES", "qt.widgets.painting=true");
    program.setProcessEnvironment(environment);
    program.setChildProcessModifier(giveUpReadingEveryDirectory);
    program.setReadChannel(QProcess::StandardError);
    program.start();
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    QByteArray errors;
    const QDeadlineTimer deadline(30000);
    while (!errors.contains("Painting and flushing") && program.state() == QProcess::Running && !deadline.hasExpired()) {
        program.waitForReadyRead(200);
        errors += program.readAllStandardError();
    }
    const quint64 capabilities = effectiveCapabilities(program.processId());
    const bool running = program.state() == QProcess::Running;
    program.terminate();
    program.waitForFinished(10000);
    errors += program.readAllStandardError();
    QFile::setPermissions(workingDirectory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY2(running, errors.right(2000).constData());
    QVERIFY2(errors.contains("Painting and flushing"), "the window was never painted");
    QVERIFY2(!errors.contains("name=\"messageBox\""), "a message box came up");
    QCOMPARE(capabilities & ((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH)), quint64(0));
}

void StartupTest::quitEndsAtOnce()
{
    GameFixture fixture;
    fixture.installDrives();
    LauncherSession session({ GameFixture::gameDirectory() });

    auto* quit = session.window()->findChild<QAction*>("mnu_tovrin_quit");
    QVERIFY(quit);
    quit->trigger();
    QCOMPARE(session.programEnds(), std::vector<int> { 0 });
}

void StartupTest::closingTheWindowEndsTheProgram()
{
    GameFixture fixture;
    fixture.installDrives();
    LauncherSession session({ GameFixture::gameDirectory() });

    QVERIFY(session.window()->close());
    QCOMPARE(session.programEnds(), std::vector<int> { 0 });
}

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
