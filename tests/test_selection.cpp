// Choosing a modification and a map: the fragments of the game's command line that each choice
// writes, the maps that a modification brings, and which handler each of a user's moves runs.
#include "support/BrowsingMoves.h"

#include "support/LauncherTestCase.h"
#include "support/WindowSystemClicks.h"

#include "toolkit/controls/TextBox.h"

#include <QLineEdit>
#include <QListView>
#include <QTest>

using namespace browsing;

// The user's moves that must not take a list's choice away.
enum class Move {
    ClickOnEmptyPart,
    CtrlClickOnChosen,
    CtrlSpace,
    DragToEmptyPart,
    RightClickOnOther,
    MiddleClickOnOther,
};
Q_DECLARE_METATYPE(Move)

// The ways of choosing a row.
enum class Way { Click, DoubleClick, WindowSystemDoubleClick, Key, Letters };
Q_DECLARE_METATYPE(Way)

namespace {

const QStringList ctfMaps { "q2ctf1.bsp", "q2ctf2.bsp" };

// The fixture's installation with names that must pass through unchanged added. Each test starts
// the program in the game directory, as "tovrin C:\quake2" does.
void prepare(const GameFixture& fixture)
{
    fixture.makeFile("quake2/say \"hi\"/maps/\"quoted\" v2.BSP");
    fixture.makeDirectory("quake2/v1.2 beta");
}

} // namespace

class TestSelection : public LauncherTestCase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void gameFragment_data();
    void gameFragment();
    void handlerWithNothingChosen_data();
    void handlerWithNothingChosen();
    void choiceStays_data();
    void choiceStays();

    void mapFragment_data();
    void mapFragment();
    void latestMapChoiceWins();
    void shortFileNames_data();
    void shortFileNames();

    void listMoves_data();
    void listMoves();
};

void TestSelection::init()
{
    QVERIFY(install());
    prepare(*m_fixture);
}

void TestSelection::cleanup()
{
    QVERIFY(close());
}

void TestSelection::gameFragment_data()
{
    QTest::addColumn<QString>("modification");
    QTest::addColumn<QString>("fragment");
    // Empty: the map list keeps the previous modification's maps.
    QTest::addColumn<QString>("mapsPath");
    QTest::addColumn<QStringList>("maps");

    QTest::newRow("with maps") << "my mod" << "+set game \"my mod\" " << "C:\\quake2\\my mod\\maps"
                               << QStringList { "big arena.v2.bsp" };
    QTest::newRow("base game") << "baseq2" << "+set game \"baseq2\" " << "C:\\quake2\\baseq2\\maps"
                               << QStringList { "base1.bsp", "q2dm1.bsp", "Q2DM8.BSP" };
    QTest::newRow("double quotes") << "say \"hi\"" << "+set game \"say \"hi\"\" " << "C:\\quake2\\say \"hi\"\\maps"
                                   << QStringList { "\"quoted\" v2.BSP" };
    QTest::newRow("without maps") << "nomaps" << "+set game \"nomaps\" " << "" << QStringList();
    QTest::newRow("dots, without maps") << "v1.2 beta" << "+set game \"v1.2 beta\" " << "" << QStringList();
}

void TestSelection::gameFragment()
{
    QFETCH(QString, modification);
    QFETCH(QString, fragment);
    QFETCH(QString, mapsPath);
    QFETCH(QStringList, maps);
    if (mapsPath.isEmpty()) {
        mapsPath = "C:\\quake2\\ctf\\maps";
        maps = ctfMaps;
    }

    QVERIFY(open({ "C:\\quake2" }));
    Form1& form = m_session->form();
    clickRow(viewOf(form.List1), "ctf");
    const QString text4 = form.Text4->Text();

    clickRow(viewOf(form.List1), modification);

    QCOMPARE(form.Text3->Text(), fragment);
    QCOMPARE(form.File2->Path(), mapsPath);
    QCOMPARE(programItems(*form.File2), maps);
    QCOMPARE(form.File2->ListIndex(), -1);
    QCOMPARE(form.Text4->Text(), text4);
    QTRY_COMPARE(shownItems(viewOf(form.File2)), maps);
}

void TestSelection::handlerWithNothingChosen_data()
{
    QTest::addColumn<bool>("gameHasMaps");
    QTest::addColumn<QString>("mapsPath");
    QTest::addColumn<QStringList>("maps");

    QTest::newRow("game directory without maps") << false << "C:\\quake2\\ctf\\maps" << ctfMaps;
    QTest::newRow("game directory with maps") << true << "C:\\quake2\\maps" << QStringList { "dm.bsp" };
}

// No move of the user's leaves the list without a choice, and no refill raises a click; should the
// handler run all the same, the game fragment empties rather than naming an empty modification,
// and the map list turns to the game directory's own maps if there are any.
void TestSelection::handlerWithNothingChosen()
{
    QFETCH(bool, gameHasMaps);
    QFETCH(QString, mapsPath);
    QFETCH(QStringList, maps);

    if (gameHasMaps)
        m_fixture->makeFile("quake2/maps/dm.bsp");
    QVERIFY(open({ "C:\\quake2" }));
    Form1& form = m_session->form();
    form.Text3->setText("+set game \"ctf\" ");
    form.File2->setPath("C:\\quake2\\ctf\\maps");
    QCOMPARE(form.List1->ListIndex(), -1);

    form.List1_Click();

    QCOMPARE(form.Text3->Text(), QString());
    QCOMPARE(form.File2->Path(), mapsPath);
    QCOMPARE(programItems(*form.File2), maps);
}

void TestSelection::choiceStays_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("other");
    QTest::addColumn<Move>("move");

    const struct {
        const char* list;
        const char* chosen;
        const char* other;
    } lists[] = { { "List1", "ctf", "my mod" },
                  { "File1", "q2dm1.bsp", "base1.bsp" },
                  { "File2", "q2ctf2.bsp", "q2ctf1.bsp" } };
    const struct {
        const char* name;
        Move move;
    } moves[] = { { "click on the empty part", Move::ClickOnEmptyPart },
                  { "Ctrl+click on the chosen row", Move::CtrlClickOnChosen },
                  { "Ctrl+Space", Move::CtrlSpace },
                  { "drag from the chosen row to the empty part", Move::DragToEmptyPart },
                  { "right click on another row", Move::RightClickOnOther },
                  { "middle click on another row", Move::MiddleClickOnOther } };
    for (const auto& list : lists) {
        for (const auto& move : moves)
            QTest::addRow("%s, %s", list.list, move.name) << list.list << list.chosen << list.other << move.move;
    }
}

// A chosen modification or map stays chosen, whatever the user does to the list short of choosing
// another row with the left button or the keys: no handler runs and both fragments stay, so the
// game never starts without the modification or the map that the window shows.
void TestSelection::choiceStays()
{
    QFETCH(QString, list);
    QFETCH(QString, chosen);
    QFETCH(QString, other);
    QFETCH(Move, move);

    QVERIFY(open({ "C:\\quake2" }));
    Form1& form = m_session->form();
    clickRow(viewOf(form.List1), "ctf");
    QListView* view = m_session->find<QListView>(list);
    QVERIFY(view);
    clickRow(view, chosen);
    const int index = view->currentIndex().row();
    const QStringList before { form.Text3->Text(), form.Text4->Text(), form.File2->Path() };
    QVERIFY(!before[0].isEmpty());
    HandlerRuns ran(form);
    const QPoint emptyPart = emptyPartOf(view);
    QVERIFY(emptyPart.x() >= 0);

    switch (move) {
    case Move::ClickOnEmptyPart:
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, emptyPart);
        break;
    case Move::CtrlClickOnChosen:
        clickRow(view, chosen, Qt::ControlModifier);
        break;
    case Move::CtrlSpace:
        QTest::keyClick(view, Qt::Key_Space, Qt::ControlModifier);
        break;
    case Move::DragToEmptyPart:
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, pointOf(view, rowShowing(view, chosen)));
        QTest::mouseMove(view->viewport(), emptyPart);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, emptyPart);
        break;
    case Move::RightClickOnOther:
        clickRow(view, other, {}, Qt::RightButton);
        break;
    case Move::MiddleClickOnOther:
        clickRow(view, other, {}, Qt::MiddleButton);
        break;
    }

    QCOMPARE(ran.take(), QStringList());
    QCOMPARE(view->selectionModel()->selectedIndexes().size(), 1);
    QCOMPARE(view->selectionModel()->selectedIndexes().first().row(), index);
    QCOMPARE(view->currentIndex().row(), index);
    const toolkit::ItemList* itemList = list == "List1" ? static_cast<toolkit::ItemList*>(form.List1)
                                      : list == "File1" ? form.File1
                                                        : form.File2;
    QCOMPARE(itemList->ListIndex(), index);
    QCOMPARE(QStringList({ form.Text3->Text(), form.Text4->Text(), form.File2->Path() }), before);
}

void TestSelection::mapFragment_data()
{
    QTest::addColumn<QString>("modification");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("map");
    QTest::addColumn<QString>("fragment");

    QTest::newRow("base map") << "" << "File1" << "base1.bsp" << "+map base1 ";
    QTest::newRow("upper-case extension") << "" << "File1" << "Q2DM8.BSP" << "+map Q2DM8 ";
    QTest::newRow("modification's map, blank and dots") << "my mod" << "File2" << "big arena.v2.bsp"
                                                        << "+map big arena.v2 ";
    QTest::newRow("modification's map, double quotes") << "say \"hi\"" << "File2" << "\"quoted\" v2.BSP"
                                                       << "+map \"quoted\" v2 ";
}

void TestSelection::mapFragment()
{
    QFETCH(QString, modification);
    QFETCH(QString, list);
    QFETCH(QString, map);
    QFETCH(QString, fragment);

    QVERIFY(open({ "C:\\quake2" }));
    Form1& form = m_session->form();
    if (!modification.isEmpty())
        clickRow(viewOf(form.List1), modification);
    const QString text3 = form.Text3->Text();

    auto* mapList = m_session->find<QListView>(list);
    QVERIFY(mapList);
    clickRow(mapList, map);

    QCOMPARE(form.Text4->Text(), fragment);
    QCOMPARE(form.Text3->Text(), text3);
}

// The map fragment is whatever was chosen last, from either list; a hand edit lasts until then.
void TestSelection::latestMapChoiceWins()
{
    QVERIFY(open({ "C:\\quake2" }));
    Form1& form = m_session->form();
    clickRow(viewOf(form.List1), "my mod");
    HandlerRuns ran(form);
    auto* text4 = m_session->find<QLineEdit>("Text4");
    QVERIFY(text4);

    clickRow(viewOf(form.File1), "q2dm1.bsp");
    QCOMPARE(form.Text4->Text(), QString("+map q2dm1 "));

    text4->setFocus();
    QTest::keyClick(text4, Qt::Key_End);
    QTest::keyClicks(text4, "+map mine ");
    QCOMPARE(form.Text4->Text(), QString("+map q2dm1 +map mine "));

    clickRow(viewOf(form.File2), "big arena.v2.bsp");
    QCOMPARE(form.Text4->Text(), QString("+map big arena.v2 "));

    clickRow(viewOf(form.File1), "base1.bsp");
    QCOMPARE(form.Text4->Text(), QString("+map base1 "));
    QCOMPARE(ran.take(), QStringList({ "File1_Click", "File2_Click", "File1_Click" }));
}

void TestSelection::shortFileNames_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("fragment");

    QTest::newRow("five characters") << "a.bsp" << "+map a ";
    QTest::newRow("four characters") << "a.bs" << "+map  ";
    QTest::newRow("three characters") << "abc" << "+map  ";
    QTest::newRow("one character") << "x" << "+map  ";
}

// "*.bsp" lists no name shorter than five characters; with another pattern the map fragment keeps
// nothing of such a name rather than failing or cutting it wrongly.
void TestSelection::shortFileNames()
{
    QFETCH(QString, file);
    QFETCH(QString, fragment);

    m_fixture->makeFile("quake2/baseq2/maps/" + file);
    QVERIFY(open({ "C:\\quake2" }));
    Form1& form = m_session->form();
    form.File1->setPattern("*");
    HandlerRuns ran(form);

    clickRow(viewOf(form.File1), file);

    QCOMPARE(ran.take(), QStringList { "File1_Click" });
    QCOMPARE(form.Text4->Text(), fragment);
}

void TestSelection::listMoves_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("first"); // the item clicked before the move; empty for none
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("target"); // the item clicked, "Down" or "Up", or the letters typed
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<int>("index");

    const QStringList list1 { "List1_Click" };
    const QStringList file1 { "File1_Click" };
    const QStringList file2 { "File2_Click" };
    const QStringList none;
    QTest::newRow("modification, click") << "List1" << "" << Way::Click << "my mod" << list1 << 2;
    QTest::newRow("modification, click on the chosen one") << "List1" << "ctf" << Way::Click << "ctf" << none << 1;
    QTest::newRow("modification, Down") << "List1" << "ctf" << Way::Key << "Down" << list1 << 2;
    QTest::newRow("modification, Up") << "List1" << "ctf" << Way::Key << "Up" << list1 << 0;
    QTest::newRow("modification, Down at the last") << "List1" << "v1.2 beta" << Way::Key << "Down" << none << 5;
    QTest::newRow("base map, click") << "File1" << "" << Way::Click << "q2dm1.bsp" << file1 << 1;
    QTest::newRow("base map, click on the chosen one") << "File1" << "q2dm1.bsp" << Way::Click << "q2dm1.bsp" << none
                                                       << 1;
    QTest::newRow("base map, Down") << "File1" << "base1.bsp" << Way::Key << "Down" << file1 << 1;
    QTest::newRow("modification's map, click") << "File2" << "" << Way::Click << "q2ctf2.bsp" << file2 << 1;
    QTest::newRow("modification's map, Up") << "File2" << "q2ctf2.bsp" << Way::Key << "Up" << file2 << 0;
    QTest::newRow("modification's map, Up at the first") << "File2" << "q2ctf1.bsp" << Way::Key << "Up" << none << 0;

    // A double click is a click on its row and then one more on the same row: one new selection.
    QTest::newRow("modification, double click") << "List1" << "" << Way::DoubleClick << "my mod" << list1 << 2;
    QTest::newRow("modification, double click by the window system")
        << "List1" << "" << Way::WindowSystemDoubleClick << "nomaps" << list1 << 3;
    QTest::newRow("base map, double click") << "File1" << "base1.bsp" << Way::DoubleClick << "Q2DM8.BSP" << file1 << 2;
    QTest::newRow("base map, double click by the window system")
        << "File1" << "" << Way::WindowSystemDoubleClick << "q2dm1.bsp" << file1 << 1;
    QTest::newRow("modification's map, double click on the chosen one")
        << "File2" << "q2ctf1.bsp" << Way::WindowSystemDoubleClick << "q2ctf1.bsp" << none << 0;

    // A letter chooses the next row whose name begins with it, after the chosen one and around.
    QTest::newRow("modification, letter") << "List1" << "ctf" << Way::Letters << "m" << list1 << 2;
    QTest::newRow("modification, capital letter") << "List1" << "ctf" << Way::Letters << "N" << list1 << 3;
    QTest::newRow("modification, letter around the end") << "List1" << "v1.2 beta" << Way::Letters << "b" << list1
                                                         << 0;
    QTest::newRow("modification, letter of the chosen one only") << "List1" << "ctf" << Way::Letters << "c" << none
                                                                 << 1;
    QTest::newRow("modification, letter of none") << "List1" << "ctf" << Way::Letters << "x" << none << 1;
    QTest::newRow("modification, one letter after another") << "List1" << "ctf" << Way::Letters << "vs"
                                                            << QStringList { list1 + list1 } << 4;
    QTest::newRow("base map, same letter twice goes round") << "File1" << "q2dm1.bsp" << Way::Letters << "qq"
                                                            << QStringList { file1 + file1 } << 1;
    QTest::newRow("modification's map, letter with none chosen") << "File2" << "" << Way::Letters << "Q" << file2
                                                                 << 0;
}

// Each new selection, by mouse, arrow key or letter, runs its list's handler once and nothing
// else; a move that selects nothing new runs nothing.
void TestSelection::listMoves()
{
    QFETCH(QString, list);
    QFETCH(QString, first);
    QFETCH(Way, way);
    QFETCH(QString, target);
    QFETCH(QStringList, runs);
    QFETCH(int, index);

    QVERIFY(open({ "C:\\quake2" }));
    Form1& form = m_session->form();
    clickRow(viewOf(form.List1), "ctf");
    QListView* moved = m_session->find<QListView>(list);
    QVERIFY(moved);
    if (!first.isEmpty())
        clickRow(moved, first);
    HandlerRuns ran(form);

    switch (way) {
    case Way::Click:
        clickRow(moved, target);
        break;
    case Way::DoubleClick:
        doubleClickRow(moved, target);
        break;
    case Way::WindowSystemDoubleClick:
        QVERIFY(rowShowing(moved, target).isValid());
        windowSystem::leftClicks(moved->viewport(), pointOf(moved, rowShowing(moved, target)),
                                 { windowSystem::slowPause(), windowSystem::quickPause() });
        break;
    case Way::Key:
        QTest::keyClick(moved, target == "Down" ? Qt::Key_Down : Qt::Key_Up);
        break;
    case Way::Letters:
        QTest::keyClicks(moved, target);
        break;
    }

    QCOMPARE(ran.take(), runs);
    QCOMPARE(moved->currentIndex().row(), index);
    QCOMPARE(moved->selectionModel()->selectedIndexes().size(), 1);
    QCOMPARE(moved->selectionModel()->selectedIndexes().first().row(), index);
}

QTEST_MAIN(TestSelection)
#include "test_selection.moc"
