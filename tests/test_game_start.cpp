#include "support/ButtonMoves.h"
#include "support/GameFixture.h"
#include "support/LauncherSession.h"
#include "support/MessageBoxWatcher.h"

#include "toolkit/filesystem/Drives.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/DirListBox.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QTest>

enum class Start { Logo, Menu };
Q_DECLARE_METATYPE(Start)

enum class GameFile { Present, Deleted, Directory };
Q_DECLARE_METATYPE(GameFile)

class GameStartTest : public QObject {
    Q_OBJECT

private slots:
    void startsTheGameInItsDirectory_data();
    void startsTheGameInItsDirectory();

    void warnsWhenTheGameIsMissingAndQuitsWhenAsked_data();
    void warnsWhenTheGameIsMissingAndQuitsWhenAsked();

    void startsFromADirectoryWithBlanks();

    void startsFromADriveRoot_data();
    void startsFromADriveRoot();

    void reportsADirectoryThatIsGoneAsAnUncaughtError_data();
    void reportsADirectoryThatIsGoneAsAnUncaughtError();
};

namespace {

// What the game gets from the window as it starts, split as the game's C runtime splits its
// command line.
const QStringList defaultArguments { "+set", "deathmatch", "1",     "+set", "ctf",        "0",
                                     "+set", "dmflags",    "50448", "+set", "maxclients", "16" };
// Once "my mod" is chosen, the quotes around the name go and its blank stays.
const QStringList myModArguments = QStringList { "+set", "game", "my mod" } + defaultArguments;

QModelIndex rowNamed(QListView* view, const QString& name)
{
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data().toString().trimmed() == name)
            return index;
    }
    return {};
}

void clickRow(LauncherSession& session, const QString& list, const QString& name)
{
    auto* view = session.find<QListView>(list);
    QVERIFY(view);
    const QModelIndex index = rowNamed(view, name);
    QVERIFY2(index.isValid(), qPrintable(name));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// Opens a subdirectory of the directory list's current path, as a double click does.
void openDirectory(LauncherSession& session, const QString& name)
{
    auto* view = session.find<QListView>("Dir1");
    QVERIFY(view);
    const QModelIndex index = rowNamed(view, name);
    QVERIFY2(index.isValid(), qPrintable(name));
    const QPoint centre = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
}

void chooseDrive(LauncherSession& session, const QString& drive)
{
    auto* combo = session.find<QComboBox>("Drive1");
    QVERIFY(combo);
    combo->setFocus();
    for (int step = 0; combo->currentText() != drive && step < combo->count(); ++step)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), drive);
}

// The quit box: 1 is a user's click; 2, greyed, only the program can set.
void setQuitBox(LauncherSession& session, int value)
{
    if (value == 1)
        clickIndicator(session.window(), "Check4");
    else if (value == 2)
        session.form().Check4->setValue(2);
}

// Alt+Q opens "&Quake2" and R chooses "&Run", as on the keyboard.
void runFromMenu(LauncherSession& session)
{
    QVERIFY(QTest::qWaitForWindowActive(session.window()));
    QTest::keyClick(session.window(), Qt::Key_Q, Qt::AltModifier);
    auto* menu = session.find<QMenu>("mnu_q2");
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_R);
}

void start(LauncherSession& session, Start how)
{
    if (how == Start::Menu) {
        runFromMenu(session);
        return;
    }
    auto* logo = session.find<QLabel>("Image1");
    QVERIFY(logo);
    QTest::mouseClick(logo, Qt::LeftButton);
}

QString canonical(const QString& hostPath) { return QDir(hostPath).canonicalPath(); }

} // namespace

void GameStartTest::startsTheGameInItsDirectory_data()
{
    QTest::addColumn<Start>("how");

    QTest::newRow("logo") << Start::Logo;
    QTest::newRow("menu") << Start::Menu;
}

void GameStartTest::startsTheGameInItsDirectory()
{
    QFETCH(Start, how);

    GameFixture fixture;
    QVERIFY(fixture.isValid());
    fixture.installDrives();
    LauncherSession session({ GameFixture::gameDirectory() });
    const MessageBoxWatcher boxes;
    clickRow(session, "List1", "my mod");

    // The game runs from its own directory, whatever the working directory was before.
    QVERIFY(QDir::setCurrent(fixture.root() + "/quake2/baseq2"));
    for (int game = 1; game <= 2; ++game) {
        QFile::remove(fixture.recordFile());
        start(session, how);
        if (QTest::currentTestFailed())
            return;
        const QStringList record = fixture.waitForRecord();
        QVERIFY2(!record.isEmpty(), qPrintable(QStringLiteral("game %1 did not start").arg(game)));
        QCOMPARE(canonical(record.first()), canonical(fixture.gameHostPath()));
        QCOMPARE(record.mid(1), myModArguments);
    }
    QVERIFY(boxes.seen().empty());
    QVERIFY(session.programEnds().empty());
    QVERIFY(session.window()->isVisible());
}

void GameStartTest::warnsWhenTheGameIsMissingAndQuitsWhenAsked_data()
{
    QTest::addColumn<Start>("how");
    QTest::addColumn<GameFile>("gameFile");
    QTest::addColumn<int>("quitBox");

    QTest::newRow("started, window stays") << Start::Logo << GameFile::Present << 0;
    QTest::newRow("started, quits") << Start::Logo << GameFile::Present << 1;
    QTest::newRow("started, greyed box quits") << Start::Logo << GameFile::Present << 2;
    QTest::newRow("deleted, window stays") << Start::Logo << GameFile::Deleted << 0;
    QTest::newRow("deleted, quits all the same") << Start::Logo << GameFile::Deleted << 1;
    QTest::newRow("deleted, greyed box quits") << Start::Logo << GameFile::Deleted << 2;
    QTest::newRow("a directory in its place") << Start::Logo << GameFile::Directory << 0;
    QTest::newRow("deleted, from the menu") << Start::Menu << GameFile::Deleted << 1;
}

void GameStartTest::warnsWhenTheGameIsMissingAndQuitsWhenAsked()
{
    QFETCH(Start, how);
    QFETCH(GameFile, gameFile);
    QFETCH(int, quitBox);

    GameFixture fixture;
    QVERIFY(fixture.isValid());
    fixture.installDrives();
    LauncherSession session({ GameFixture::gameDirectory() });
    const MessageBoxWatcher boxes;
    setQuitBox(session, quitBox);

    const QString game = fixture.gameHostPath() + "/quake2.exe";
    if (gameFile != GameFile::Present)
        QVERIFY(QFile::remove(game));
    if (gameFile == GameFile::Directory)
        fixture.makeDirectory("quake2/quake2.exe");

    start(session, how);
    if (QTest::currentTestFailed())
        return;

    if (gameFile == GameFile::Present) {
        QCOMPARE(fixture.waitForRecord().mid(1), defaultArguments);
        QVERIFY(boxes.seen().empty());
    } else {
        QVERIFY(!QFile::exists(fixture.recordFile()));
        QCOMPARE(boxes.seen().size(), 1u);
        const MessageBoxWatcher::Seen& box = boxes.seen().front();
        QCOMPARE(box.title, "Where is it?");
        QCOMPARE(box.text, "quake2.exe not found");
        QVERIFY(!box.hasIcon);
        QCOMPARE(box.buttonCount, 1);
    }
    QCOMPARE(session.programEnds(), quitBox != 0 ? std::vector<int> { 0 } : std::vector<int> {});
}

// The command line carries no quotes; the blanks in the directory are found as part of the path
// because the search tries the text up to each blank in turn.
void GameStartTest::startsFromADirectoryWithBlanks()
{
    GameFixture fixture;
    QVERIFY(fixture.isValid());
    fixture.makeDirectory("my games/quake 2");
    const QString gameDirectory = fixture.root() + "/my games/quake 2";
    QVERIFY(QFile::copy(fixture.gameHostPath() + "/quake2.exe", gameDirectory + "/quake2.exe"));
    fixture.installDrives();
    LauncherSession session;
    const MessageBoxWatcher boxes;

    openDirectory(session, "my games");
    openDirectory(session, "quake 2");
    start(session, Start::Logo);

    const QStringList record = fixture.waitForRecord();
    QVERIFY(!record.isEmpty());
    QCOMPARE(canonical(record.first()), canonical(gameDirectory));
    QCOMPARE(record.mid(1), defaultArguments);
    QVERIFY(boxes.seen().empty());
}

// At a drive's root the path ends in its backslash, so the command line names "C:\\quake2.exe";
// the doubled separator counts as one.
void GameStartTest::startsFromADriveRoot_data()
{
    QTest::addColumn<QString>("drive");

    QTest::newRow("C: over the game") << "C:";
    QTest::newRow("D: chosen from the drive list") << "D:";
}

void GameStartTest::startsFromADriveRoot()
{
    QFETCH(QString, drive);

    GameFixture fixture;
    QVERIFY(fixture.isValid());
    // The program starts in the fixture's root, which lies above the game's drive root.
    QVERIFY(QDir::setCurrent(fixture.root()));
    std::vector<toolkit::DriveMapping> table { { QChar('C'), drive == "C:" ? fixture.gameHostPath() : fixture.root() } };
    if (drive != "C:")
        table.push_back({ drive.front(), fixture.gameHostPath() });
    toolkit::Drives::install(table);
    LauncherSession session;
    const MessageBoxWatcher boxes;
    chooseDrive(session, drive);
    QCOMPARE(session.form().Dir1->Path(), drive + "\\");

    start(session, Start::Logo);

    const QStringList record = fixture.waitForRecord();
    QVERIFY(!record.isEmpty());
    QCOMPARE(canonical(record.first()), canonical(fixture.gameHostPath()));
    QCOMPARE(record.mid(1), defaultArguments);
    QVERIFY(boxes.seen().empty());
}

// The drive and the directory are set before the program's own error handling is armed, so a
// failure there is reported as any uncaught error is, and the rest of the start is skipped:
// no game, no "Where is it?", and no quitting even when asked to.
void GameStartTest::reportsADirectoryThatIsGoneAsAnUncaughtError_data()
{
    QTest::addColumn<QString>("goneDirectory");
    QTest::addColumn<QString>("report");

    QTest::newRow("directory removed") << "quake2" << "Run-time error '76': Path not found: C:\\quake2";
    QTest::newRow("drive gone") << "lan" << "Run-time error '68': Device unavailable: D:";
}

void GameStartTest::reportsADirectoryThatIsGoneAsAnUncaughtError()
{
    QFETCH(QString, goneDirectory);
    QFETCH(QString, report);

    GameFixture fixture;
    QVERIFY(fixture.isValid());
    fixture.makeDirectory("lan");
    QVERIFY(QFile::copy(fixture.gameHostPath() + "/quake2.exe", fixture.root() + "/lan/quake2.exe"));
    fixture.installDrives({ { QChar('D'), fixture.root() + "/lan" } });
    LauncherSession session({ GameFixture::gameDirectory() });
    const MessageBoxWatcher boxes;
    if (goneDirectory == "lan")
        chooseDrive(session, "D:");
    clickIndicator(session.window(), "Check4");

    QVERIFY(QDir(fixture.root() + '/' + goneDirectory).removeRecursively());
    start(session, Start::Logo);

    QCOMPARE(boxes.seen().size(), 1u);
    QCOMPARE(boxes.seen().front().title, "Tovrin");
    QCOMPARE(boxes.seen().front().text, report);
    QVERIFY(!QFile::exists(fixture.recordFile()));
    QVERIFY(session.programEnds().empty());
}

QTEST_MAIN(GameStartTest)
#include "test_game_start.moc"
