#include "support/BrowsingMoves.h"
#include "support/ButtonMoves.h"
#include "support/FoldersBeyondThePathLimit.h"
#include "support/LauncherTestCase.h"
#include "support/PermissionRules.h"
#include "support/UnprivilegedChild.h"
#include "support/WindowSystemClicks.h"

#include "toolkit/filesystem/Drives.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/DirListBox.h"
#include "toolkit/controls/Image.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QTest>

#include <memory>
#include <optional>

enum class Start { Logo, Menu };
Q_DECLARE_METATYPE(Start)

enum class GameFile { Present, Deleted, Directory };
Q_DECLARE_METATYPE(GameFile)

// What lies beside the game's folder "Quake 2", under a name that the command line's text up to
// its first blank ("...\Quake") names too.
enum class Shadow { Program, NotExecutable, Directory };
Q_DECLARE_METATYPE(Shadow)

// Where the start of an earlier run has gone since.
enum class Gone { StartFolder, EarlierGameDirectory };
Q_DECLARE_METATYPE(Gone)

// Why the way from the drive's root to the game is of no use to the program.
enum class Blocked { OtherUsersFolder, PathLimit };
Q_DECLARE_METATYPE(Blocked)

class GameStartTest : public LauncherTestCase {
    Q_OBJECT

private slots:
    void cleanup();

    void startsTheGameInItsDirectory_data();
    void startsTheGameInItsDirectory();

    void warnsWhenTheGameIsMissingAndQuitsWhenAsked_data();
    void warnsWhenTheGameIsMissingAndQuitsWhenAsked();

    void logoClicks_data();
    void logoClicks();
    void handsOnAParameterOfAnyLength();

    void startsFromADirectoryWithBlanks();
    void startsOnlyTheGameBesideOtherPrograms_data();
    void startsOnlyTheGameBesideOtherPrograms();

    void startsFromADriveRoot_data();
    void startsFromADriveRoot();

    void reportsADirectoryThatIsGoneAsAnUncaughtError_data();
    void reportsADirectoryThatIsGoneAsAnUncaughtError();

    void startsWhenAFolderThatIsNotTheGamesHasGone_data();
    void startsWhenAFolderThatIsNotTheGamesHasGone();

    void startsAsAnOrdinaryUserWhereOnlyTheStartFolderLeadsToTheGame_data();
    void startsAsAnOrdinaryUserWhereOnlyTheStartFolderLeadsToTheGame();
};

namespace {

// What the game gets from the window as it starts, split as the game's C runtime splits its
// command line.
const QStringList defaultArguments { "+set", "deathmatch", "1",     "+set", "ctf",        "0",
                                     "+set", "dmflags",    "50448", "+set", "maxclients", "16" };
// Once "my mod" is chosen, the quotes around the name go and its blank stays.
const QStringList myModArguments = QStringList { "+set", "game", "my mod" } + defaultArguments;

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
    // A menu closed before leaves a hidden menu as the active window under the offscreen platform.
    session.window()->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), session.window());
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

QListView* viewOf(LauncherSession& session, const QString& list)
{
    return session.find<QListView>(list);
}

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

    QVERIFY(open({ GameFixture::gameDirectory() }));
    LauncherSession& session = *m_session;
    const GameFixture& fixture = *m_fixture;
    const MessageBoxWatcher& boxes = *m_messages;
    browsing::clickRow(viewOf(session, "List1"), "my mod");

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

    QVERIFY(open({ GameFixture::gameDirectory() }));
    LauncherSession& session = *m_session;
    const GameFixture& fixture = *m_fixture;
    const MessageBoxWatcher& boxes = *m_messages;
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

void GameStartTest::logoClicks_data()
{
    // The pauses before each click, in the window system's time; none: Qt Test's double click.
    QTest::addColumn<QList<int>>("pauses");
    QTest::addColumn<int>("games");

    const int quick = windowSystem::quickPause();
    const int slow = windowSystem::slowPause();
    QTest::newRow("Qt Test's double click") << QList<int>() << 1;
    QTest::newRow("double click") << QList<int> { slow, quick } << 1;
    QTest::newRow("three quick clicks") << QList<int> { slow, quick, quick } << 2;
    QTest::newRow("a click, then another after the double-click time") << QList<int> { slow, slow } << 2;
}

// A double click on the logo is one click for the program, and so one game; its second click is
// DblClick, which starts nothing. A click after the double-click time is a click of its own.
void GameStartTest::logoClicks()
{
    QFETCH(QList<int>, pauses);
    QFETCH(int, games);

    QVERIFY(open({ GameFixture::gameDirectory() }));
    LauncherSession& session = *m_session;
    const MessageBoxWatcher& boxes = *m_messages;
    int handlerRuns = 0;
    session.form().Image1->onClick = [&, handler = session.form().Image1->onClick] {
        ++handlerRuns;
        handler();
    };
    auto* logo = session.find<QLabel>("Image1");
    QVERIFY(logo);
    const QPoint middle = logo->rect().center();

    if (pauses.isEmpty()) {
        QTest::mouseClick(logo, Qt::LeftButton, {}, middle);
        QTest::mouseDClick(logo, Qt::LeftButton, {}, middle);
    } else {
        windowSystem::leftClicks(logo, middle, pauses);
    }

    QCOMPARE(handlerRuns, games);
    QVERIFY(m_fixture->waitUntilNoGameRuns());
    QCOMPARE(m_fixture->starts(), games);
    QVERIFY(boxes.seen().empty());
    QVERIFY(session.programEnds().empty());
}

// A text box takes any length: additional parameters pasted far beyond Qt's default limit of
// 32,767 characters reach the game whole.
void GameStartTest::handsOnAParameterOfAnyLength()
{
    QVERIFY(open({ GameFixture::gameDirectory() }));
    LauncherSession& session = *m_session;
    const GameFixture& fixture = *m_fixture;
    const MessageBoxWatcher& boxes = *m_messages;
    auto* parameters = session.find<QLineEdit>("Text1");
    QVERIFY(parameters);
    const QString parameter = "+set motd " + QString(40000, QChar('x'));
    QGuiApplication::clipboard()->setText(parameter);
    parameters->setFocus();
    QTest::keyClick(parameters, Qt::Key_V, Qt::ControlModifier);

    start(session, Start::Logo);

    const QStringList record = fixture.waitForRecord();
    QVERIFY(!record.isEmpty());
    QCOMPARE(record.mid(1), defaultArguments + parameter.split(' '));
    QVERIFY(boxes.seen().empty());
}

// The command line carries no quotes; the blanks in the directory are found as part of the path
// because the search tries the text up to each blank in turn.
void GameStartTest::startsFromADirectoryWithBlanks()
{
    QString gameDirectory;
    QVERIFY(open({}, [&](const GameFixture& fixture) {
        fixture.makeDirectory("my games/quake 2");
        gameDirectory = fixture.root() + "/my games/quake 2";
        QFile::copy(fixture.gameHostPath() + "/quake2.exe", gameDirectory + "/quake2.exe");
    }));
    LauncherSession& session = *m_session;
    const GameFixture& fixture = *m_fixture;
    const MessageBoxWatcher& boxes = *m_messages;

    browsing::doubleClickRow(viewOf(session, "Dir1"), "my games");
    browsing::doubleClickRow(viewOf(session, "Dir1"), "quake 2");
    start(session, Start::Logo);

    const QStringList record = fixture.waitForRecord();
    QVERIFY(!record.isEmpty());
    QCOMPARE(canonical(record.first()), canonical(gameDirectory));
    QCOMPARE(record.mid(1), defaultArguments);
    QVERIFY(boxes.seen().empty());
}

void GameStartTest::startsOnlyTheGameBesideOtherPrograms_data()
{
    QTest::addColumn<QString>("shadowName");
    QTest::addColumn<Shadow>("shadow");
    QTest::addColumn<bool>("gamePresent");

    for (const char* name : { "Quake.exe", "quake.exe", "QUAKE.EXE" }) {
        QTest::addRow("program %s", name) << name << Shadow::Program << true;
        QTest::addRow("program %s, game missing", name) << name << Shadow::Program << false;
    }
    QTest::newRow("file that may not run") << "Quake.exe" << Shadow::NotExecutable << true;
    QTest::newRow("file that may not run, game missing") << "Quake.exe" << Shadow::NotExecutable << false;
    QTest::newRow("directory named like the shorter program") << "Quake.exe" << Shadow::Directory << true;
    QTest::newRow("directory named like the shorter path") << "Quake" << Shadow::Directory << true;
}

// The command line names "C:\games\Quake 2\quake2.exe" unquoted; whatever lies beside the folder,
// a click on the logo starts the game, with all of its arguments, or says that it is not there.
void GameStartTest::startsOnlyTheGameBesideOtherPrograms()
{
    QFETCH(QString, shadowName);
    QFETCH(Shadow, shadow);
    QFETCH(bool, gamePresent);

    QVERIFY(open({ "C:\\games\\Quake 2" }, [&](const GameFixture& fixture) {
        const QString fakeGame = fixture.gameHostPath() + "/quake2.exe";
        fixture.makeDirectory("games/Quake 2");
        if (gamePresent)
            QFile::copy(fakeGame, fixture.root() + "/games/Quake 2/quake2.exe");
        const QString shadowPath = fixture.root() + "/games/" + shadowName;
        if (shadow == Shadow::Program)
            QFile::copy(fakeGame, shadowPath); // it would record what it was given, as the game does
        else if (shadow == Shadow::NotExecutable)
            fixture.makeFile("games/" + shadowName, "#!/bin/sh\n");
        else
            fixture.makeDirectory("games/" + shadowName);
    }));
    LauncherSession& session = *m_session;
    const GameFixture& fixture = *m_fixture;
    const MessageBoxWatcher& boxes = *m_messages;
    const QString gameDirectory = fixture.root() + "/games/Quake 2";

    start(session, Start::Logo);

    if (gamePresent) {
        const QStringList record = fixture.waitForRecord();
        QVERIFY(!record.isEmpty());
        QCOMPARE(canonical(record.first()), canonical(gameDirectory));
        QCOMPARE(record.mid(1), defaultArguments);
        QVERIFY(boxes.seen().empty());
    } else {
        // The box comes only when nothing was started.
        QCOMPARE(boxes.seen().size(), 1u);
        QCOMPARE(boxes.seen().front().title, "Where is it?");
        QCOMPARE(boxes.seen().front().text, "quake2.exe not found");
    }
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

    // The program starts in the fixture's root, which lies above the game's drive root.
    QVERIFY(open({}, [&](const GameFixture& fixture) {
        std::vector<toolkit::DriveMapping> table { { QChar('C'), drive == "C:" ? fixture.gameHostPath() : fixture.root() } };
        if (drive != "C:")
            table.push_back({ drive.front(), fixture.gameHostPath() });
        toolkit::Drives::install(table);
    }));
    LauncherSession& session = *m_session;
    const GameFixture& fixture = *m_fixture;
    const MessageBoxWatcher& boxes = *m_messages;
    chooseDrive(session, drive);
    QCOMPARE(session.form().Dir1->Path(), drive + "\\");

    start(session, Start::Logo);

    const QStringList record = fixture.waitForRecord();
    QVERIFY(!record.isEmpty());
    QCOMPARE(canonical(record.first()), canonical(fixture.gameHostPath()));
    QCOMPARE(record.mid(1), defaultArguments);
    QVERIFY(boxes.seen().empty());
}

// What goes between the window's start and the click on the logo.
enum class Loss { GameDirectoryRemoved, DriveGone, GameDirectoryRenamedAfterAStart, DriveNotReadyChosen };
Q_DECLARE_METATYPE(Loss)

// The drive and the directory are set before the program's own error handling is armed, so a
// failure there is reported as any uncaught error is, and the rest of the start is skipped:
// no game, no "Where is it?", and no quitting even when asked to.
void GameStartTest::reportsADirectoryThatIsGoneAsAnUncaughtError_data()
{
    QTest::addColumn<Loss>("loss");
    QTest::addColumn<QString>("report");

    QTest::newRow("game directory removed")
        << Loss::GameDirectoryRemoved << "Run-time error '76': Path not found: C:\\quake2";
    QTest::newRow("drive gone since it was chosen") << Loss::DriveGone << "Run-time error '68': Device unavailable: D:";
    QTest::newRow("game directory renamed after a start")
        << Loss::GameDirectoryRenamedAfterAStart << "Run-time error '76': Path not found: C:\\quake2";
    // The directory list stays at a game, in reach of a start that went on.
    QTest::newRow("drive not ready chosen, the game in reach")
        << Loss::DriveNotReadyChosen << "Run-time error '68': Device unavailable: E:";
}

void GameStartTest::reportsADirectoryThatIsGoneAsAnUncaughtError()
{
    QFETCH(Loss, loss);
    QFETCH(QString, report);

    QVERIFY(open({ GameFixture::gameDirectory() }, [](const GameFixture& fixture) {
        fixture.makeDirectory("lan");
        QFile::copy(fixture.gameHostPath() + "/quake2.exe", fixture.root() + "/lan/quake2.exe");
        fixture.installDrives({ { QChar('D'), fixture.root() + "/lan" }, { QChar('E'), fixture.root() + "/no medium" } });
    }));
    LauncherSession& session = *m_session;
    const GameFixture& fixture = *m_fixture;
    const MessageBoxWatcher& boxes = *m_messages;
    std::size_t boxesBefore = 0;
    switch (loss) {
    case Loss::GameDirectoryRemoved:
        QVERIFY(QDir(fixture.gameHostPath()).removeRecursively());
        break;
    case Loss::DriveGone:
        chooseDrive(session, "D:");
        QVERIFY(QDir(fixture.root() + "/lan").removeRecursively());
        break;
    case Loss::GameDirectoryRenamedAfterAStart:
        start(session, Start::Logo);
        QVERIFY(!fixture.waitForRecord().isEmpty());
        QVERIFY(QFile::remove(fixture.recordFile()));
        QVERIFY(QDir(fixture.root()).rename("quake2", "quake2 old"));
        break;
    case Loss::DriveNotReadyChosen:
        // On the way to E:, the list passes D:, whose root holds a game; it cannot follow to E:.
        chooseDrive(session, "E:");
        QCOMPARE(session.form().Dir1->Path(), "D:\\");
        boxesBefore = 1;
        break;
    }
    clickIndicator(session.window(), "Check4");

    start(session, Start::Logo);

    QCOMPARE(boxes.seen().size(), boxesBefore + 1);
    QCOMPARE(boxes.seen().back().title, "Tovrin");
    QCOMPARE(boxes.seen().back().text, report);
    QVERIFY(session.programEnds().empty());
    if (loss == Loss::DriveNotReadyChosen) {
        QVERIFY(fixture.waitUntilNoGameRuns());
        QVERIFY2(fixture.starts() == 0, "the game started");
    }
}

void GameStartTest::startsWhenAFolderThatIsNotTheGamesHasGone_data()
{
    QTest::addColumn<Gone>("gone");

    QTest::newRow("start folder removed") << Gone::StartFolder;
    QTest::newRow("earlier game directory renamed, another chosen") << Gone::EarlierGameDirectory;
}

// The drive remembers the folder the program started in, or the game directory of an earlier
// start; when that folder goes, a start from a game directory that is there still starts the
// game, each time.
void GameStartTest::startsWhenAFolderThatIsNotTheGamesHasGone()
{
    QFETCH(Gone, gone);

    QVERIFY(open({ GameFixture::gameDirectory() }, [](const GameFixture& fixture) {
        fixture.makeDirectory("start here");
        fixture.makeDirectory("Quake II");
        QFile::copy(fixture.gameHostPath() + "/quake2.exe", fixture.root() + "/Quake II/quake2.exe");
        QDir::setCurrent(fixture.root() + "/start here");
        toolkit::Drives::install({ { QChar('C'), fixture.root() } });
    }));
    LauncherSession& session = *m_session;
    const GameFixture& fixture = *m_fixture;
    const MessageBoxWatcher& boxes = *m_messages;
    QString gameDirectory = fixture.gameHostPath();
    if (gone == Gone::StartFolder) {
        QVERIFY(QDir(fixture.root() + "/start here").removeRecursively());
    } else {
        start(session, Start::Logo);
        QVERIFY(!fixture.waitForRecord().isEmpty());
        QVERIFY(QDir(fixture.root()).rename("quake2", "quake2 old"));
        browsing::doubleClickRow(viewOf(session, "Dir1"), "C:\\");
        browsing::doubleClickRow(viewOf(session, "Dir1"), "Quake II");
        gameDirectory = fixture.root() + "/Quake II";
    }

    for (int game = 1; game <= 2; ++game) {
        QFile::remove(fixture.recordFile());
        start(session, Start::Logo);
        const QStringList record = fixture.waitForRecord();
        QVERIFY2(!record.isEmpty(), qPrintable(QStringLiteral("game %1 did not start").arg(game)));
        QCOMPARE(canonical(record.first()), canonical(gameDirectory));
        QCOMPARE(record.mid(1), defaultArguments);
    }
    QVERIFY2(boxes.seen().empty(), qPrintable(boxes.seen().empty() ? QString() : boxes.seen().front().text));
    QVERIFY(session.programEnds().empty());
}

void GameStartTest::startsAsAnOrdinaryUserWhereOnlyTheStartFolderLeadsToTheGame_data()
{
    QTest::addColumn<Blocked>("blocked");
    QTest::addColumn<bool>("startsInTheGame");

    QTest::newRow("in the game directory, below another user's folder") << Blocked::OtherUsersFolder << true;
    QTest::newRow("above the game directory, below another user's folder") << Blocked::OtherUsersFolder << false;
    QTest::newRow("in the game directory, beyond the path limit") << Blocked::PathLimit << true;
    QTest::newRow("above the game directory, beyond the path limit") << Blocked::PathLimit << false;
}

namespace {

// The game's folders below the fixture's root, top down.
QStringList wayToTheGame(Blocked blocked)
{
    if (blocked == Blocked::OtherUsersFolder)
        return { "Other User", "Games", "Quake 2" };
    return FoldersBeyondThePathLimit::names() + QStringList { "Inside" };
}

} // namespace

// An ordinary user starts the program in the game directory, or in the folder above it, where the
// way from the drive's root is closed to it (another user's folder, mode 0700) or longer than the
// host takes; a click on the logo starts the game there. Run for real by an ordinary user, in a
// process of its own; the fake game's record is read here.
void GameStartTest::startsAsAnOrdinaryUserWhereOnlyTheStartFolderLeadsToTheGame()
{
    QFETCH(Blocked, blocked);
    QFETCH(bool, startsInTheGame);
    const QStringList way = wayToTheGame(blocked);

    if (unprivileged::isChild()) {
        // As the ordinary user. A start folder beyond the limit cannot be given as a path: the
        // child walks down to it.
        if (blocked == Blocked::PathLimit) {
            QVERIFY(QDir::setCurrent(unprivileged::childValue()));
            for (const QString& folder : way.mid(0, startsInTheGame ? way.size() : way.size() - 1))
                QVERIFY(QDir::setCurrent(folder));
        }
        toolkit::Drives::install(toolkit::Drives::hostTable());
        MessageBoxWatcher watcher;
        LauncherSession session;
        QVERIFY(session.window() && session.window()->isVisible());
        if (!startsInTheGame)
            browsing::doubleClickRow(viewOf(session, "Dir1"), way.last());
        QVERIFY(session.form().Dir1->Path().endsWith('\\' + way.last()));
        start(session, Start::Logo);
        QVERIFY2(watcher.seen().empty(), qPrintable(watcher.seen().empty() ? QString() : watcher.seen().front().text));
        QVERIFY(session.programEnds().empty());
        return;
    }

    GameFixture fixture;
    QVERIFY(fixture.isValid());
    const QString root = QDir(fixture.root()).canonicalPath();
    // The game records its start in the root, as the ordinary user.
    const PermissionsRestore rootRestore(root);
    QVERIFY(QFile::setPermissions(root, QFile::permissions(root) | QFile::ReadOther | QFile::WriteOther
                                            | QFile::ExeOther));
    std::unique_ptr<FoldersBeyondThePathLimit> deepFolders;
    std::optional<PermissionsRestore> closedRestore;
    QString startFolder = root;
    QByteArray closeAfterEntering;
    if (blocked == Blocked::OtherUsersFolder) {
        fixture.makeDirectory(way.join('/'));
        QVERIFY(fixture.copyGameTo(root + '/' + way.join('/')));
        startFolder = root + '/' + (startsInTheGame ? way : way.mid(0, way.size() - 1)).join('/');
        closedRestore.emplace(root + '/' + way.first());
        QVERIFY(QFile::setPermissions(root + '/' + way.first(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        closeAfterEntering = QFile::encodeName(root + '/' + way.first());
    } else {
        deepFolders = std::make_unique<FoldersBeyondThePathLimit>(root);
        QVERIFY(fixture.copyGameTo(way.last()));
    }

    const unprivileged::ChildRun child = unprivileged::runChild(startFolder, root, closeAfterEntering);
    if (!child.ran)
        QSKIP(qPrintable(child.output));
    QVERIFY2(child.passed, qPrintable(child.output));
    const QStringList record = fixture.waitForRecord();
    QVERIFY2(!record.isEmpty(), "the game did not start");
    QCOMPARE(record.first(), root + '/' + way.join('/'));
    QCOMPARE(record.mid(1), defaultArguments);
    QCOMPARE(fixture.starts(), 1);
}

void GameStartTest::cleanup()
{
    close();
}

QTEST_MAIN(GameStartTest)
#include "test_game_start.moc"
