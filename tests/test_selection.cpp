// Choosing a modification and a map: the fragments of the game's command line that each choice
// writes, the maps that a modification brings, and which handler each of a user's moves runs.
#include "support/BrowsingMoves.h"

#include "support/GameFixture.h"
#include "support/LauncherSession.h"
#include "support/MessageBoxWatcher.h"

#include "toolkit/controls/TextBox.h"

#include <QLineEdit>
#include <QListView>
#include <QTest>

using namespace browsing;

namespace {

const QStringList ctfMaps { "q2ctf1.bsp", "q2ctf2.bsp" };

// The fixture's installation with names that must pass through unchanged added. Each test starts
// the program in the game directory, as "tovrin C:\quake2" does.
void prepare(const GameFixture& fixture)
{
    fixture.makeFile("quake2/say \"hi\"/maps/\"quoted\" v2.BSP");
    fixture.makeDirectory("quake2/v1.2 beta");
    fixture.installDrives();
}

} // namespace

class TestSelection : public QObject {
    Q_OBJECT

private slots:
    void gameFragment_data();
    void gameFragment();
    void noModification_data();
    void noModification();

    void mapFragment_data();
    void mapFragment();
    void latestMapChoiceWins();
    void shortFileNames_data();
    void shortFileNames();

    void listMoves_data();
    void listMoves();
};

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

    GameFixture fixture;
    QVERIFY(fixture.isValid());
    prepare(fixture);
    LauncherSession session({ "C:\\quake2" });
    Form1& form = session.form();
    const MessageBoxWatcher boxes;
    clickRow(viewOf(form.List1), "ctf");
    const QString text4 = form.Text4->Text();

    clickRow(viewOf(form.List1), modification);

    QCOMPARE(form.Text3->Text(), fragment);
    QCOMPARE(form.File2->Path(), mapsPath);
    QCOMPARE(programItems(*form.File2), maps);
    QCOMPARE(form.File2->ListIndex(), -1);
    QCOMPARE(form.Text4->Text(), text4);
    QTRY_COMPARE(shownItems(viewOf(form.File2)), maps);
    QVERIFY(boxes.seen().empty());
}

void TestSelection::noModification_data()
{
    QTest::addColumn<bool>("gameHasMaps");
    QTest::addColumn<QString>("mapsPath");
    QTest::addColumn<QStringList>("maps");

    QTest::newRow("game directory without maps") << false << "C:\\quake2\\ctf\\maps" << ctfMaps;
    QTest::newRow("game directory with maps") << true << "C:\\quake2\\maps" << QStringList { "dm.bsp" };
}

// Ctrl+click on the chosen modification leaves none chosen (Qt's single selection allows it): the
// game fragment goes, and the map list turns to the game directory's own maps if there are any.
void TestSelection::noModification()
{
    QFETCH(bool, gameHasMaps);
    QFETCH(QString, mapsPath);
    QFETCH(QStringList, maps);

    GameFixture fixture;
    prepare(fixture);
    if (gameHasMaps)
        fixture.makeFile("quake2/maps/dm.bsp");
    LauncherSession session({ "C:\\quake2" });
    Form1& form = session.form();
    const MessageBoxWatcher boxes;
    clickRow(viewOf(form.List1), "ctf");
    QCOMPARE(form.Text3->Text(), QString("+set game \"ctf\" "));
    HandlerRuns ran(form);

    clickRow(viewOf(form.List1), "ctf", Qt::ControlModifier);

    QCOMPARE(ran.take(), QStringList { "List1_Click" });
    QCOMPARE(form.List1->ListIndex(), -1);
    QCOMPARE(form.Text3->Text(), QString());
    QCOMPARE(form.File2->Path(), mapsPath);
    QCOMPARE(programItems(*form.File2), maps);
    QVERIFY(boxes.seen().empty());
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

    GameFixture fixture;
    prepare(fixture);
    LauncherSession session({ "C:\\quake2" });
    Form1& form = session.form();
    const MessageBoxWatcher boxes;
    if (!modification.isEmpty())
        clickRow(viewOf(form.List1), modification);
    const QString text3 = form.Text3->Text();

    auto* mapList = session.find<QListView>(list);
    QVERIFY(mapList);
    clickRow(mapList, map);

    QCOMPARE(form.Text4->Text(), fragment);
    QCOMPARE(form.Text3->Text(), text3);
    QVERIFY(boxes.seen().empty());
}

// The map fragment is whatever was chosen last, from either list; a hand edit lasts until then.
void TestSelection::latestMapChoiceWins()
{
    GameFixture fixture;
    prepare(fixture);
    LauncherSession session({ "C:\\quake2" });
    Form1& form = session.form();
    clickRow(viewOf(form.List1), "my mod");
    HandlerRuns ran(form);
    auto* text4 = session.find<QLineEdit>("Text4");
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

    GameFixture fixture;
    prepare(fixture);
    fixture.makeFile("quake2/baseq2/maps/" + file);
    LauncherSession session({ "C:\\quake2" });
    Form1& form = session.form();
    const MessageBoxWatcher boxes;
    form.File1->setPattern("*");
    HandlerRuns ran(form);

    clickRow(viewOf(form.File1), file);

    QCOMPARE(ran.take(), QStringList { "File1_Click" });
    QCOMPARE(form.Text4->Text(), fragment);
    QVERIFY(boxes.seen().empty());
}

void TestSelection::listMoves_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("first");  // the item clicked before the move; empty for none
    QTest::addColumn<QString>("move");   // "Down", "Up", or the item to click
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<int>("index");

    const QStringList list1 { "List1_Click" };
    const QStringList file1 { "File1_Click" };
    const QStringList file2 { "File2_Click" };
    const QStringList none;
    QTest::newRow("modification, click") << "List1" << "" << "my mod" << list1 << 2;
    QTest::newRow("modification, click on the chosen one") << "List1" << "ctf" << "ctf" << none << 1;
    QTest::newRow("modification, Down") << "List1" << "ctf" << "Down" << list1 << 2;
    QTest::newRow("modification, Up") << "List1" << "ctf" << "Up" << list1 << 0;
    QTest::newRow("modification, Down at the last") << "List1" << "v1.2 beta" << "Down" << none << 5;
    QTest::newRow("base map, click") << "File1" << "" << "q2dm1.bsp" << file1 << 1;
    QTest::newRow("base map, click on the chosen one") << "File1" << "q2dm1.bsp" << "q2dm1.bsp" << none << 1;
    QTest::newRow("base map, Down") << "File1" << "base1.bsp" << "Down" << file1 << 1;
    QTest::newRow("modification's map, click") << "File2" << "" << "q2ctf2.bsp" << file2 << 1;
    QTest::newRow("modification's map, Up") << "File2" << "q2ctf2.bsp" << "Up" << file2 << 0;
    QTest::newRow("modification's map, Up at the first") << "File2" << "q2ctf1.bsp" << "Up" << none << 0;
}

// Each new selection, by mouse or arrow key, runs its list's handler once and nothing else; a move
// that selects nothing new runs nothing.
void TestSelection::listMoves()
{
    QFETCH(QString, list);
    QFETCH(QString, first);
    QFETCH(QString, move);
    QFETCH(QStringList, runs);
    QFETCH(int, index);

    GameFixture fixture;
    prepare(fixture);
    LauncherSession session({ "C:\\quake2" });
    Form1& form = session.form();
    const MessageBoxWatcher boxes;
    clickRow(viewOf(form.List1), "ctf");
    QListView* moved = session.find<QListView>(list);
    QVERIFY(moved);
    if (!first.isEmpty())
        clickRow(moved, first);
    HandlerRuns ran(form);

    if (move == "Down" || move == "Up")
        QTest::keyClick(moved, move == "Down" ? Qt::Key_Down : Qt::Key_Up);
    else
        clickRow(moved, move);

    QCOMPARE(ran.take(), runs);
    QCOMPARE(moved->currentIndex().row(), index);
    QCOMPARE(moved->selectionModel()->selectedIndexes().size(), 1);
    QVERIFY(boxes.seen().empty());
}

QTEST_MAIN(TestSelection)
#include "test_selection.moc"
