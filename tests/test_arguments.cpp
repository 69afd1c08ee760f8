#include "support/ButtonMoves.h"
#include "support/LauncherTestCase.h"

#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/OptionButton.h"

#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QTest>

#include <optional>

// What a user does to the window before the game starts, in the order the window offers it.
struct UserInput {
    QString modification {};           // typed into Text3
    QList<int> styleClicks {};         // the game-style buttons clicked, in turn
    QList<int> flagBoxClicks {};       // the deathmatch flag boxes clicked, in turn
    QString map {};                    // typed into Text4
    int dedicated = 0;                 // 1: clicked; 2: greyed, which only the program can do
    int cheats = 0;                    // 1: clicked; 2: greyed, which only the program can do
    QString commandFile {};            // typed into Text5
    std::optional<QString> players {}; // typed over the whole of Text6
    QString extra {};                  // typed into Text1
};
Q_DECLARE_METATYPE(UserInput)

class ArgumentsTest : public LauncherTestCase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void composesTheArgumentsFromWhatTheUserDid_data();
    void composesTheArgumentsFromWhatTheUserDid();

    void oneStyleButtonOnAtATime_data();
    void oneStyleButtonOnAtATime();

    void composesStatesTheWindowNeverShows_data();
    void composesStatesTheWindowNeverShows();
};

namespace {

// Replaces the whole text of a box as a user does: select all, then type (or erase).
void typeOver(LauncherSession& session, const QString& name, const QString& text)
{
    auto* box = session.find<QLineEdit>(name);
    QVERIFY2(box, qPrintable(name));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
}

void enter(LauncherSession& session, const UserInput& input)
{
    if (!input.modification.isEmpty())
        typeOver(session, "Text3", input.modification);
    for (int index : input.styleClicks)
        clickIndicator(session.window(), QStringLiteral("Option1_%1").arg(index));
    for (int index : input.flagBoxClicks)
        clickIndicator(session.window(), QStringLiteral("Check1_%1").arg(index));
    if (!input.map.isEmpty())
        typeOver(session, "Text4", input.map);
    if (input.dedicated == 1)
        clickIndicator(session.window(), "Check2");
    else if (input.dedicated == 2)
        session.form().Check2->setValue(2);
    if (input.cheats == 1)
        clickIndicator(session.window(), "Check3");
    else if (input.cheats == 2)
        session.form().Check3->setValue(2);
    if (!input.commandFile.isEmpty())
        typeOver(session, "Text5", input.commandFile);
    if (input.players)
        typeOver(session, "Text6", *input.players);
    if (!input.extra.isEmpty())
        typeOver(session, "Text1", input.extra);
}

} // namespace

void ArgumentsTest::init()
{
    QVERIFY(open({ GameFixture::gameDirectory() }));
}

void ArgumentsTest::cleanup()
{
    // Nothing here may ever report an error to the user.
    QVERIFY(close());
}

void ArgumentsTest::composesTheArgumentsFromWhatTheUserDid_data()
{
    QTest::addColumn<UserInput>("input");
    QTest::addColumn<QString>("arguments");

    // The flag boxes start with 4, 8, 10, 14 and 15 set, and the window brings the dmflags
    // fragment in line with them when it loads.
    QTest::newRow("as the window starts")
        << UserInput {} << " +set deathmatch 1 +set ctf 0 +set dmflags 50448 +set maxclients 16  ";
    QTest::newRow("every flag box cleared")
        << UserInput { .flagBoxClicks = { 4, 8, 10, 14, 15 } }
        << " +set deathmatch 1 +set ctf 0 +set dmflags 0 +set maxclients 16  ";

    QTest::newRow("every option")
        << UserInput { .modification = R"(+set game "mymod" )",
                       .styleClicks = { 2 },
                       .flagBoxClicks = { 14 },
                       .map = "+map arena1 ",
                       .dedicated = 1,
                       .cheats = 1,
                       .commandFile = "server.cfg",
                       .players = "16",
                       .extra = "+set timelimit 20" }
        << R"(+set game "mymod"  +set deathmatch 0 +set ctf 1 +set dmflags 34064 +map arena1 +set dedicated 1 )"
           R"(+exec server.cfg +set maxclients 16 +set cheats 1 +set timelimit 20)";

    // Any value but 0 counts, and the players' text goes in as typed, not as its number.
    QTest::newRow("single player, greyed dedicated box")
        << UserInput { .styleClicks = { 0 },
                       .flagBoxClicks = { 8, 10, 14, 15 },
                       .dedicated = 2,
                       .cheats = 1,
                       .players = "12abc" }
        << " +set deathmatch 0 +set ctf 0 +set dmflags 16 +set dedicated 1 +set maxclients 12abc +set cheats 1 ";
    QTest::newRow("greyed cheats box")
        << UserInput { .cheats = 2 }
        << " +set deathmatch 1 +set ctf 0 +set dmflags 50448 +set maxclients 16 +set cheats 1 ";

    // Only the button that is on gives its fragment.
    QTest::newRow("capture the flag, then deathmatch again")
        << UserInput { .styleClicks = { 2, 1 } }
        << " +set deathmatch 1 +set ctf 0 +set dmflags 50448 +set maxclients 16  ";
    QTest::newRow("single player, then capture the flag")
        << UserInput { .styleClicks = { 0, 2 } }
        << " +set deathmatch 0 +set ctf 1 +set dmflags 50448 +set maxclients 16  ";

    // The command file goes in unquoted, even when it is nothing but a blank.
    QTest::newRow("a blank as command file")
        << UserInput { .commandFile = " " }
        << " +set deathmatch 1 +set ctf 0 +set dmflags 50448 +exec   +set maxclients 16  ";
    QTest::newRow("a command file with a blank inside")
        << UserInput { .commandFile = "my server.cfg" }
        << " +set deathmatch 1 +set ctf 0 +set dmflags 50448 +exec my server.cfg +set maxclients 16  ";

    // A fragment edited without its separating blank still stands apart from the next piece; one
    // that brings its own blanks keeps them and gets none added.
    QTest::newRow("map without its closing blank")
        << UserInput { .map = "+map q2dm1" }
        << " +set deathmatch 1 +set ctf 0 +set dmflags 50448 +map q2dm1 +set maxclients 16  ";
    QTest::newRow("map with a leading blank")
        << UserInput { .map = " +map q2dm1 " }
        << " +set deathmatch 1 +set ctf 0 +set dmflags 50448 +map q2dm1 +set maxclients 16  ";
    QTest::newRow("blanks and quotes kept")
        << UserInput { .modification = R"(  +set game "a b")", .extra = " +set fraglimit 5  " }
        << R"(  +set game "a b" +set deathmatch 1 +set ctf 0 +set dmflags 50448 +set maxclients 16   +set fraglimit 5  )";

    // A count below 1 never stays in the box: it becomes 1 as soon as it is typed, so the
    // maxclients fragment is always there.
    QTest::newRow("players typed as 0")
        << UserInput { .players = "0" } << " +set deathmatch 1 +set ctf 0 +set dmflags 50448 +set maxclients 1  ";
    QTest::newRow("players erased")
        << UserInput { .players = "" } << " +set deathmatch 1 +set ctf 0 +set dmflags 50448 +set maxclients 1  ";
}

void ArgumentsTest::composesTheArgumentsFromWhatTheUserDid()
{
    QFETCH(UserInput, input);
    QFETCH(QString, arguments);

    enter(*m_session, input);
    if (QTest::currentTestFailed())
        return;

    // Blanks count: a comparison of strings tells one more or one less at either end.
    QCOMPARE(m_session->form().GenerateFlags(), arguments);
}

void ArgumentsTest::oneStyleButtonOnAtATime_data()
{
    QTest::addColumn<int>("before"); // the button clicked first
    QTest::addColumn<int>("clicked");

    // Every way from one style to another, and a click on the style already on.
    const char* const captions[] = { "Single Player", "Deathmatch", "Capture The Flag" };
    for (int before = 0; before < 3; ++before) {
        for (int clicked = 0; clicked < 3; ++clicked)
            QTest::addRow("%s, then %s", captions[before], captions[clicked]) << before << clicked;
    }
}

void ArgumentsTest::oneStyleButtonOnAtATime()
{
    QFETCH(int, before);
    QFETCH(int, clicked);
    const QString pieces[] = { " +set deathmatch 0 +set ctf 0", " +set deathmatch 1 +set ctf 0",
                               " +set deathmatch 0 +set ctf 1" };

    clickIndicator(m_session->window(), QStringLiteral("Option1_%1").arg(before));
    clickIndicator(m_session->window(), QStringLiteral("Option1_%1").arg(clicked));
    if (QTest::currentTestFailed())
        return;

    for (int index = 0; index < 3; ++index) {
        auto* button = m_session->find<QRadioButton>(QStringLiteral("Option1_%1").arg(index));
        QCOMPARE(button->isChecked(), index == clicked);
        QCOMPARE(m_session->form().Option1[index]->Value(), index == clicked);
    }
    QCOMPARE(m_session->form().GenerateFlags(), pieces[clicked] + " +set dmflags 50448 +set maxclients 16  ");
}

// States a user cannot reach, set on the widgets behind the program's back: the style buttons
// freed from excluding each other, the players' text replaced without an edit.
void ArgumentsTest::composesStatesTheWindowNeverShows_data()
{
    QTest::addColumn<QList<bool>>("styles");
    QTest::addColumn<QString>("players");
    QTest::addColumn<QString>("arguments");

    QTest::newRow("no style button on")
        << QList<bool> { false, false, false } << "16" << "+set dmflags 50448 +set maxclients 16  ";
    QTest::newRow("two style buttons on")
        << QList<bool> { true, false, true } << "16"
        << " +set deathmatch 0 +set ctf 0 +set deathmatch 0 +set ctf 1 +set dmflags 50448 +set maxclients 16  ";
    QTest::newRow("players empty")
        << QList<bool> { false, true, false } << "" << " +set deathmatch 1 +set ctf 0 +set dmflags 50448 ";
    QTest::newRow("players 0") << QList<bool> { false, true, false } << "0"
                               << " +set deathmatch 1 +set ctf 0 +set dmflags 50448 ";
    QTest::newRow("players 0.5") << QList<bool> { false, true, false } << "0.5"
                                 << " +set deathmatch 1 +set ctf 0 +set dmflags 50448 +set maxclients 0.5  ";
}

void ArgumentsTest::composesStatesTheWindowNeverShows()
{
    QFETCH(QList<bool>, styles);
    QFETCH(QString, players);
    QFETCH(QString, arguments);

    for (int index = 0; index < styles.size(); ++index) {
        auto* button = m_session->find<QRadioButton>(QStringLiteral("Option1_%1").arg(index));
        QVERIFY(button);
        button->setAutoExclusive(false);
        button->setChecked(styles[index]);
    }
    auto* playersBox = m_session->find<QLineEdit>("Text6");
    QVERIFY(playersBox);
    playersBox->setText(players);

    QCOMPARE(m_session->form().GenerateFlags(), arguments);
}

QTEST_MAIN(ArgumentsTest)
#include "test_arguments.moc"
