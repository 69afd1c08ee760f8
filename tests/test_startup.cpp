// Start-up: where the drive and directory lists stand after the program starts with a given
// argument text, and how often the directory list's change handler ran on the way.
#include "support/CountingForm1.h"
#include "support/GameFixture.h"
#include "support/LauncherSession.h"
#include "support/MessageBoxWatcher.h"

#include "toolkit/controls/FileListBox.h"
#include "toolkit/controls/ListBox.h"

#include <QAction>
#include <QDir>
#include <QTest>

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void startValues_data();
    void startValues();
    void emptyArgumentLeavesListsAtWorkingDirectory();
    void failingLoadEndsWithStatusOne();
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
