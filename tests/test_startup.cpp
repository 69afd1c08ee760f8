// Start-up: where the drive and directory lists stand after the program starts with a given
// argument text, and how often the directory list's change handler ran on the way.
#include "support/BrowsingMoves.h"
#include "support/CountingForm1.h"
#include "support/FoldersBeyondThePathLimit.h"
#include "support/GameFixture.h"
#include "support/LauncherSession.h"
#include "support/LauncherTestCase.h"
#include "support/MessageBoxWatcher.h"
#include "support/PermissionRules.h"
#include "support/UnprivilegedChild.h"

#include "toolkit/controls/FileListBox.h"
#include "toolkit/controls/ListBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <dirent.h>

class StartupTest : public LauncherTestCase {
    Q_OBJECT

private slots:
    void startValues_data();
    void startValues();
    void emptyArgumentLeavesListsAtWorkingDirectory();
    void failingLoadEndsWithStatusOne();
    void failingWindowEndsWithStatusOne();
    void startsInADirectoryThatCannotBeListed_data();
    void startsInADirectoryThatCannotBeListed();
    void startsAsAnOrdinaryUserWhereTheWayIsClosed_data();
    void startsAsAnOrdinaryUserWhereTheWayIsClosed();
    void startsInAFolderBeyondThePathLimit_data();
    void startsInAFolderBeyondThePathLimit();
    void cleanup();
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
    // No drive C: at all: Form_Load cannot put the lists on it. The fixture gives the host table
    // and the working directory back when it goes.
    GameFixture fixture;
    QDir::setCurrent(fixture.root());
    toolkit::Drives::install({ { QChar('D'), fixture.root() } });

    MessageBoxWatcher watcher;
    {
        LauncherSession session;
        QCOMPARE(session.programEnds(), std::vector<int> { 1 });
    }
    QCOMPARE(watcher.seen().size(), size_t(1));
    QCOMPARE(watcher.seen()[0].title, QString("Tovrin"));
    QCOMPARE(watcher.seen()[0].text, QString("Run-time error '68': Device unavailable: C:"));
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
    fixture.makeDirectory("Enter Only");
    const PermissionsRestore restore(fixture.root() + "/Enter Only");
    const QString workingDirectory = enterOnlyWorkingDirectory(fixture);
    {
        const PermissionBitsApply permissionBits;
        SKIP_UNLESS_PERMISSION_BITS_APPLY(permissionBits);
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
}

namespace {

// The first box's text, to say what went wrong.
QByteArray firstBox(const MessageBoxWatcher& watcher)
{
    return watcher.seen().empty() ? QByteArray() : watcher.seen().front().text.toLocal8Bit();
}

QString windowsPath(const QString& hostPath)
{
    return "C:" + QDir::cleanPath(hostPath).replace('/', '\\');
}

// The directory list's rows for the way from C:\ down to a host directory.
QStringList wayTo(const QString& hostPath)
{
    return QStringList { "C:\\" } + QDir::cleanPath(hostPath).split('/', Qt::SkipEmptyParts);
}

} // namespace

void StartupTest::startsAsAnOrdinaryUserWhereTheWayIsClosed_data()
{
    QTest::addColumn<QString>("startFolder");
    QTest::addColumn<QString>("closedFolder");
    QTest::addColumn<bool>("withGame");
    QTest::addColumn<QStringList>("shownBelow");
    QTest::addColumn<int>("baseMaps");

    const QStringList game { "quake2", "baseq2", "ctf", "my mod", "nomaps" };
    QTest::newRow("below a folder it may not search, with the game directory")
        << "home/Other User/Über Games" << "home/Other User" << true << game << 3;
    QTest::newRow("below a folder it may not search, without an argument")
        << "home/Other User/Über Games" << "home/Other User" << false
        << QStringList { "home", "Other User", "Über Games", "Inside.d" } << 0;
    QTest::newRow("in a folder it cannot list, with the game directory")
        << "Enter Only" << "Enter Only" << true << game << 3;
    QTest::newRow("in a folder it cannot list, without an argument")
        << "Enter Only" << "Enter Only" << false << QStringList { "Enter Only" } << 0;
}

// A user who may enter a folder but not search its parent (another user's, mode 0700), or not list the folder itself (mode 0311), starts the program there, with or without the
// game directory: the window comes up, the argument applies, and the directory list shows the way
// to where the program stands and what it may list there. Run for real by an ordinary user, in a
// process of its own.
void StartupTest::startsAsAnOrdinaryUserWhereTheWayIsClosed()
{
    QFETCH(QString, startFolder);
    QFETCH(QString, closedFolder);
    QFETCH(bool, withGame);
    QFETCH(QStringList, shownBelow);
    QFETCH(int, baseMaps);

    if (!unprivileged::isChild()) {
        GameFixture fixture;
        QVERIFY(fixture.isValid());
        const QString root = fixture.root();
        fixture.makeDirectory("home/Other User/Über Games/Inside.d");
        fixture.makeDirectory("Enter Only");
        const PermissionsRestore rootRestore(root);
        const PermissionsRestore closedRestore(root + "/home/Other User");
        const PermissionsRestore enterOnlyRestore(root + "/Enter Only");
        // Open to all on the way down, but for the folders under test.
        QVERIFY(QFile::setPermissions(root, QFile::permissions(root) | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(root + "/home/Other User", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QFile::setPermissions(root + "/Enter Only", QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup
                                                                | QFile::ExeOther));

        const QByteArray closeAfterEntering
            = startFolder != closedFolder ? QFile::encodeName(root + '/' + closedFolder) : QByteArray();
        const unprivileged::ChildRun child
            = unprivileged::runChild(root + '/' + startFolder, QDir(root).canonicalPath(), closeAfterEntering);
        if (!child.ran)
            QSKIP(qPrintable(child.output));
        QVERIFY2(child.passed, qPrintable(child.output));
        return;
    }

    // In the child, as the ordinary user, standing in the start folder; C: is the host's root.
    const QString root = unprivileged::childValue();
    toolkit::Drives::install(toolkit::Drives::hostTable());
    QVERIFY(!canList(root + '/' + closedFolder));

    MessageBoxWatcher watcher;
    LauncherSession session(withGame ? QStringList { root + "/quake2" } : QStringList());
    QVERIFY(session.window() && session.window()->isVisible());
    QCOMPARE(session.form().Dir1->Path(), windowsPath(root + '/' + (withGame ? QString("quake2") : startFolder)));
    QCOMPARE(browsing::shownItems(browsing::viewOf(session.form().Dir1)), wayTo(root) + shownBelow);
    QCOMPARE(session.form().File1->ListCount(), baseMaps);
    QVERIFY2(watcher.seen().empty(), firstBox(watcher).constData());
    QVERIFY(session.programEnds().empty());
}

void StartupTest::startsInAFolderBeyondThePathLimit_data()
{
    QTest::addColumn<bool>("withGame");

    QTest::newRow("with the game directory") << true;
    QTest::newRow("without an argument") << false;
}

// Standing in a folder whose path is longer than the host takes, the program comes up there; the
// way to it is shown and can be walked back.
void StartupTest::startsInAFolderBeyondThePathLimit()
{
    QFETCH(bool, withGame);

    GameFixture fixture;
    QVERIFY(fixture.isValid());
    const FoldersBeyondThePathLimit folders(fixture.root());
    toolkit::Drives::install({ { QChar('C'), fixture.root() } });
    const QStringList way = QStringList { "C:\\" } + FoldersBeyondThePathLimit::names();
    QVERIFY(("C:\\" + way.mid(1).join('\\')).size() > 4096);

    MessageBoxWatcher watcher;
    LauncherSession session(withGame ? QStringList { GameFixture::gameDirectory() } : QStringList());
    Form1& form = session.form();
    QVERIFY(session.window() && session.window()->isVisible());
    QVERIFY2(watcher.seen().empty(), firstBox(watcher).constData());
    if (withGame) {
        QCOMPARE(form.Dir1->Path(), GameFixture::gameDirectory());
        QCOMPARE(form.File1->ListCount(), 3);
        return;
    }
    QCOMPARE(form.Dir1->Path(), "C:\\" + way.mid(1).join('\\'));
    QCOMPARE(browsing::shownItems(browsing::viewOf(form.Dir1)), way + QStringList { "Inside" });

    // Two folders up, still beyond the limit.
    const QString ancestor = way.at(way.size() - 3);
    browsing::doubleClickRow(browsing::viewOf(form.Dir1), ancestor);
    QCOMPARE(form.Dir1->Path(), "C:\\" + way.mid(1, way.size() - 3).join('\\'));
    QCOMPARE(browsing::shownItems(browsing::viewOf(form.Dir1)), way.mid(0, way.size() - 1));
    QVERIFY2(watcher.seen().empty(), firstBox(watcher).constData());
}

void StartupTest::cleanup()
{
    close();
}

void StartupTest::quitEndsAtOnce()
{
    QVERIFY(open({ GameFixture::gameDirectory() }));

    auto* quit = m_session->find<QAction>("mnu_tovrin_quit");
    QVERIFY(quit);
    quit->trigger();
    QCOMPARE(m_session->programEnds(), std::vector<int> { 0 });
}

void StartupTest::closingTheWindowEndsTheProgram()
{
    QVERIFY(open({ GameFixture::gameDirectory() }));

    QVERIFY(m_session->window()->close());
    QCOMPARE(m_session->programEnds(), std::vector<int> { 0 });
}

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
