// Choosing a modification and a map: the fragments of the game's command line that each choice
// writes, the maps that a modification brings, and which handler each of a user's moves runs.
#include "support/BrowsingMoves.h"

#include "support/LauncherTestCase.h"
#include "support/WindowSystemClicks.h"

#include "toolkit/controls/TextBox.h"

#include <QApplication>
#include <QHash>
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

// Installations beside the fixture's "C:\quake2" whose lists hold one row or none, named with
// capitals, blanks at either end and letters beyond ASCII.
const QString oneModification = QString::fromUtf8("C:\\Ëin Spiel"); // " Ünï Mod ", one map
const QString baseOnly = QString::fromUtf8("C:\\Nur Basis");        // baseq2, one map
const QString emptyGame = QString::fromUtf8("C:\\Leeres Spiel");    // nothing in it

// The installation of prepare() with a modification of thirty maps, more than a list shows at
// once, and the installations above.
void prepareForKeys(const GameFixture& fixture)
{
    for (int map = 1; map <= 30; ++map)
        fixture.makeFile(QString::fromUtf8("quake2/Ünï Maps/maps/Ärena %1.BSP").arg(map, 2, 10, QChar('0')));
    fixture.makeFile(QString::fromUtf8("Ëin Spiel/ Ünï Mod /maps/Ärena Ünö.BSP"));
    fixture.makeFile(QString::fromUtf8("Nur Basis/baseq2/maps/Zwölf Eins.bsp"));
    fixture.makeDirectory(QString::fromUtf8("Leeres Spiel"));
    prepare(fixture);
}

// The control before each list in the tab order.
QString controlBefore(const QString& list)
{
    return list == "List1" ? "Text2" : list == "File1" ? "Text3" : "Text4";
}

// Tab into the list as a user does: a click in the control before it, then Tab. False when the
// focus did not arrive.
[[nodiscard]] bool tabInto(const LauncherSession& session, const QString& list)
{
    auto* before = session.find<QLineEdit>(controlBefore(list));
    if (!before)
        return false;
    QTest::mouseClick(before, Qt::LeftButton);
    if (!QTest::qWaitFor([before] { return QApplication::focusWidget() == before; }))
        return false;
    QTest::keyClick(before, Qt::Key_Tab);
    return QTest::qWaitFor([&] { return QApplication::focusWidget() == session.find<QListView>(list); });
}

// The keys named in a table: a key's name or else the text typed.
void pressKeys(QWidget* widget, const QStringList& keys)
{
    static const QHash<QString, Qt::Key> named { { "Down", Qt::Key_Down }, { "Up", Qt::Key_Up },
                                                 { "Home", Qt::Key_Home }, { "End", Qt::Key_End },
                                                 { "PageDown", Qt::Key_PageDown }, { "PageUp", Qt::Key_PageUp } };
    for (const QString& key : keys) {
        if (named.contains(key))
            QTest::keyClick(widget, named.value(key));
        else
            QTest::keyClicks(widget, key);
    }
}

// Where the list changes when the user tabs into it and back to where it was when the focus
// leaves it again; the list is otherwise left as it was.
QRect focusMark(const LauncherSession& session, QListView* view)
{
    // A list lays out new rows when the event loop next runs; until then it shows none.
    const auto showsItsRows = [view] {
        return view->model()->rowCount() == 0 || view->indexAt(QPoint(1, 1)).isValid();
    };
    if (!QTest::qWaitFor(showsItsRows))
        QTest::qFail("the list shows no rows", __FILE__, __LINE__);
    const QImage unfocused = view->viewport()->grab().toImage();
    if (!tabInto(session, view->objectName()))
        QTest::qFail("Tab does not reach the list", __FILE__, __LINE__);
    const QImage focused = view->viewport()->grab().toImage();
    QRect changed;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) != unfocused.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    QTest::keyClick(view, Qt::Key_Tab);
    if (!QTest::qWaitFor([view] { return !view->hasFocus(); }))
        QTest::qFail("the focus stays in the list", __FILE__, __LINE__);
    else if (view->viewport()->grab().toImage() != unfocused)
        QTest::qFail("the list looks otherwise once the focus left it", __FILE__, __LINE__);
    return changed;
}

// The list's only chosen row as it shows it; empty for none.
QString chosenRow(const QAbstractItemView* view)
{
    const QModelIndexList chosen = view->selectionModel()->selectedIndexes();
    return chosen.size() == 1 ? chosen.first().data().toString() : QString();
}

} // namespace

class SelectionTest : public LauncherTestCase {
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

    void firstKeyChoosesARow_data();
    void firstKeyChoosesARow();
    void firstPageDownChoosesTheLastRowShownWhole();
    void emptyListShowsTheFocus_data();
    void emptyListShowsTheFocus();
};

void SelectionTest::init()
{
    QVERIFY(install());
    prepare(*m_fixture);
}

void SelectionTest::cleanup()
{
    QVERIFY(close());
}

void SelectionTest::gameFragment_data()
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

void SelectionTest::gameFragment()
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

void SelectionTest::handlerWithNothingChosen_data()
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
void SelectionTest::handlerWithNothingChosen()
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

void SelectionTest::choiceStays_data()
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
void SelectionTest::choiceStays()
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

void SelectionTest::mapFragment_data()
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

void SelectionTest::mapFragment()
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
void SelectionTest::latestMapChoiceWins()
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

void SelectionTest::shortFileNames_data()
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
void SelectionTest::shortFileNames()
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

void SelectionTest::listMoves_data()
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
void SelectionTest::listMoves()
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

void SelectionTest::firstKeyChoosesARow_data()
{
    QTest::addColumn<QString>("game");         // the program's argument
    QTest::addColumn<QString>("modification"); // clicked in List1 first; empty for none
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("keys");     // names of keys, or letters typed
    QTest::addColumn<QStringList>("rows");     // the list's items
    QTest::addColumn<QString>("chosen");       // the row chosen at the end
    QTest::addColumn<QString>("fragment");     // Text3 for List1, Text4 for the map lists
    QTest::addColumn<int>("clicks");           // the list's Click events

    const QStringList modifications { "baseq2", "ctf", "my mod", "nomaps", "say \"hi\"", "v1.2 beta",
                                      QString::fromUtf8("Ünï Maps") };
    const QStringList baseMaps { "base1.bsp", "q2dm1.bsp", "Q2DM8.BSP" };
    const QStringList ctfMaps { "q2ctf1.bsp", "q2ctf2.bsp" };
    const QString oneMod = QString::fromUtf8(" Ünï Mod ");
    const QString oneModMap = QString::fromUtf8("Ärena Ünö.BSP");
    const QString oneBaseMap = QString::fromUtf8("Zwölf Eins.bsp");
    const QString quake2 = GameFixture::gameDirectory();
    const QString modFragment = "+set game \"%1\" ";
    const QString mapFragment = "+map %1 ";

    // With nothing chosen the cursor stands above the first row: Down, Up, Home and the page keys
    // choose the first row, End the last; a later key moves on from the chosen row.
    for (const char* key : { "Down", "Up", "Home", "PageUp" }) {
        QTest::addRow("modification, %s", key)
            << quake2 << "" << "List1" << QStringList { key } << modifications << "baseq2"
            << modFragment.arg("baseq2") << 1;
        QTest::addRow("base map, %s", key)
            << quake2 << "" << "File1" << QStringList { key } << baseMaps << "base1.bsp" << mapFragment.arg("base1")
            << 1;
        QTest::addRow("modification's map, %s", key)
            << quake2 << "ctf" << "File2" << QStringList { key } << ctfMaps << "q2ctf1.bsp" << mapFragment.arg("q2ctf1")
            << 1;
        QTest::addRow("the one modification, %s", key)
            << oneModification << "" << "List1" << QStringList { key } << QStringList { oneMod } << oneMod
            << modFragment.arg(oneMod) << 1;
        QTest::addRow("the one base map, %s", key)
            << baseOnly << "" << "File1" << QStringList { key } << QStringList { oneBaseMap } << oneBaseMap
            << mapFragment.arg(QString::fromUtf8("Zwölf Eins")) << 1;
        QTest::addRow("the one modification's map, %s", key)
            << oneModification << oneMod << "File2" << QStringList { key } << QStringList { oneModMap } << oneModMap
            << mapFragment.arg(QString::fromUtf8("Ärena Ünö")) << 1;
    }
    for (const char* key : { "End", "PageDown" }) {
        QTest::addRow("modification, %s", key)
            << quake2 << "" << "List1" << QStringList { key } << modifications << QString::fromUtf8("Ünï Maps")
            << modFragment.arg(QString::fromUtf8("Ünï Maps")) << 1;
        QTest::addRow("base map, %s", key)
            << quake2 << "" << "File1" << QStringList { key } << baseMaps << "Q2DM8.BSP" << mapFragment.arg("Q2DM8")
            << 1;
        QTest::addRow("the one modification's map, %s", key)
            << oneModification << oneMod << "File2" << QStringList { key } << QStringList { oneModMap } << oneModMap
            << mapFragment.arg(QString::fromUtf8("Ärena Ünö")) << 1;
    }
    QTest::newRow("modification, End on the last")
        << quake2 << "" << "List1" << QStringList { "End", "End" } << modifications << QString::fromUtf8("Ünï Maps")
        << modFragment.arg(QString::fromUtf8("Ünï Maps")) << 1;
    QTest::newRow("modification, Down twice")
        << quake2 << "" << "List1" << QStringList { "Down", "Down" } << modifications << "ctf" << modFragment.arg("ctf")
        << 2;
    QTest::newRow("base map, Home then Down")
        << quake2 << "" << "File1" << QStringList { "Home", "Down" } << baseMaps << "q2dm1.bsp"
        << mapFragment.arg("q2dm1") << 2;
    QTest::newRow("the one modification, Down twice")
        << oneModification << "" << "List1" << QStringList { "Down", "Down" } << QStringList { oneMod } << oneMod
        << modFragment.arg(oneMod) << 1;
    // A letter chooses the first row whose name begins with it, the one under the cursor included.
    QTest::newRow("modification's map, letter of the first row")
        << quake2 << "ctf" << "File2" << QStringList { "q" } << ctfMaps << "q2ctf1.bsp" << mapFragment.arg("q2ctf1")
        << 1;
    QTest::newRow("modification, letter of the first row")
        << quake2 << "" << "List1" << QStringList { "B" } << modifications << "baseq2" << modFragment.arg("baseq2")
        << 1;
}

// Tabbed into with nothing chosen, a list chooses a row on the first key, as a classic list box
// does, and raises its Click, which writes the fragment; Qt's cursor, which sits unmarked on the
// first row, must not make Down skip that row or leave a list of one row without a choice.
void SelectionTest::firstKeyChoosesARow()
{
    QFETCH(QString, game);
    QFETCH(QString, modification);
    QFETCH(QString, list);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, rows);
    QFETCH(QString, chosen);
    QFETCH(QString, fragment);
    QFETCH(int, clicks);

    prepareForKeys(*m_fixture);
    QVERIFY(open({ game }));
    LauncherSession& session = *m_session;
    Form1& form = session.form();
    if (!modification.isEmpty())
        clickRow(viewOf(form.List1), modification.trimmed());
    const toolkit::ItemList* itemList = list == "List1" ? static_cast<toolkit::ItemList*>(form.List1)
                                      : list == "File1" ? form.File1
                                                        : form.File2;
    QCOMPARE(programItems(*itemList), rows);
    auto* view = viewOf(itemList);
    QCOMPARE(chosenRow(view), QString());
    HandlerRuns ran(form);

    QVERIFY(tabInto(session, list));
    QCOMPARE(ran.take(), QStringList());
    pressKeys(view, keys);

    QCOMPARE(ran.take(), QStringList(clicks, list + "_Click"));
    QCOMPARE(chosenRow(view), chosen);
    QCOMPARE(view->currentIndex().data().toString(), chosen);
    QCOMPARE(itemList->List(itemList->ListIndex()), chosen);
    QCOMPARE(list == "List1" ? form.Text3->Text() : form.Text4->Text(), fragment);
}

// Page Down from above the first row goes one page down: to the last row that the list shows
// whole, as a classic list box does, not a row beyond it.
void SelectionTest::firstPageDownChoosesTheLastRowShownWhole()
{
    prepareForKeys(*m_fixture);
    QVERIFY(open({ GameFixture::gameDirectory() }));
    LauncherSession& session = *m_session;
    Form1& form = session.form();
    clickRow(viewOf(form.List1), QString::fromUtf8("Ünï Maps"));
    QListView* view = viewOf(form.File2);
    QCOMPARE(form.File2->ListCount(), 30);
    int lastWhole = 0;
    while (view->viewport()->rect().contains(view->visualRect(view->model()->index(lastWhole + 1, 0))))
        ++lastWhole;
    QVERIFY(lastWhole > 0 && lastWhole < 29);
    HandlerRuns ran(form);

    QVERIFY(tabInto(session, "File2"));
    QTest::keyClick(view, Qt::Key_PageDown);

    QCOMPARE(ran.take(), QStringList { "File2_Click" });
    QCOMPARE(form.File2->ListIndex(), lastWhole);
    QCOMPARE(form.Text4->Text(), QString::fromUtf8("+map Ärena %1 ").arg(lastWhole + 1, 2, 10, QChar('0')));
}

void SelectionTest::emptyListShowsTheFocus_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("modification"); // clicked first where the list has rows; empty for none

    QTest::newRow("modifications") << "List1" << "";
    QTest::newRow("base maps") << "File1" << "";
    QTest::newRow("modification's maps") << "File2" << "ctf";
}

// An empty list that takes the focus shows it, as a classic list box does: a focus rectangle
// where its first row would stand, just where the same list with rows marks its first row, and
// gone again when the focus leaves.
void SelectionTest::emptyListShowsTheFocus()
{
    QFETCH(QString, list);
    QFETCH(QString, modification);

    prepareForKeys(*m_fixture);
    QRect markOnRows;
    {
        QVERIFY(open({ GameFixture::gameDirectory() }));
        LauncherSession& session = *m_session;
        if (!modification.isEmpty())
            clickRow(viewOf(session.form().List1), modification);
        auto* view = session.find<QListView>(list);
        QVERIFY(view && view->model()->rowCount() > 0);
        markOnRows = focusMark(session, view);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(!markOnRows.isEmpty());
    }

    QVERIFY(open({ emptyGame }));
    LauncherSession& session = *m_session;
    auto* view = session.find<QListView>(list);
    QVERIFY(view);
    QCOMPARE(view->model()->rowCount(), 0);
    const QRect markOnNothing = focusMark(session, view);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(markOnNothing, markOnRows);
}

QTEST_MAIN(SelectionTest)
#include "test_selection.moc"
