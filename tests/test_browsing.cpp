// Browsing to the game's installation: what a change of drive or directory does to the lists of
// modifications and maps, which handlers each of a user's moves runs, and what a user sees when a
// drive or directory cannot be read.
#include "support/BrowsingMoves.h"

#include "support/LauncherTestCase.h"
#include "support/PermissionRules.h"
#include "support/WindowSystemClicks.h"

#include "toolkit/controls/TextBox.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QListView>
#include <QTest>

#include <optional>

using namespace browsing;

namespace {

// The fixture's game directory, with names that must pass through unchanged added.
const QStringList gameModifications { "baseq2", "ctf", "my mod", "nomaps", "say \"hi\"", "v1.2 beta" };
const QStringList baseMaps { "base1.bsp", "q2dm1.bsp", "Q2DM8.BSP" };
const QStringList ctfMaps { "q2ctf1.bsp", "q2ctf2.bsp" };
const QString previousMaps = QStringLiteral("C:\\quake2\\my mod\\maps");
const QStringList previousMapItems { "big arena.v2.bsp" };

// C: over the fixture root; D: over the game directory; E: over a modification that holds maps;
// F: over a directory that does not exist (a drive that is not ready).
void prepare(const GameFixture& fixture)
{
    fixture.makeFile("quake2/say \"hi\"/maps/q2dm1.bsp");
    fixture.makeDirectory("quake2/v1.2 beta");
    fixture.installDrives({ { QChar('D'), fixture.gameHostPath() },
                            { QChar('E'), fixture.gameHostPath() + "/ctf" },
                            { QChar('F'), fixture.root() + "/not-mounted" } });
}

// Everything a change of directory may touch, for a before-and-after comparison.
QStringList listsOf(Form1& form)
{
    return { form.Dir1->Path(), shownItems(viewOf(form.Dir1)).join('|'), programItems(*form.List1).join('|'),
             form.File1->Path(), programItems(*form.File1).join('|'), form.File2->Path(),
             programItems(*form.File2).join('|') };
}

} // namespace

class BrowsingTest : public LauncherTestCase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lastPathPart_data();
    void lastPathPart();

    void changeOfDirectory_data();
    void changeOfDirectory();
    void directoryRows();

    void directoryMoves_data();
    void directoryMoves();
    void directoryKeepsItsRow_data();
    void directoryKeepsItsRow();
    void directoryLetters_data();
    void directoryLetters();
    void driveMoves_data();
    void driveMoves();

    void driveNotReady();
    void unreadableDirectory_data();
    void unreadableDirectory();
};

// Each test opens the window itself, at the directory it starts from.
void BrowsingTest::init()
{
    QVERIFY(install());
    prepare(*m_fixture);
}

void BrowsingTest::cleanup()
{
    QVERIFY(close());
}

void BrowsingTest::lastPathPart_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("part");

    QTest::newRow("directory") << "C:\\QUAKE2\\baseq2" << "baseq2";
    QTest::newRow("root") << "C:\\" << "";
    QTest::newRow("bare name") << "baseq2" << "baseq2";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("closing backslash") << "C:\\quake2\\" << "";
    QTest::newRow("backslashes in a row") << "C:\\\\quake2" << "quake2";
    QTest::newRow("network path") << "\\\\server\\games\\quake2" << "quake2";
    QTest::newRow("forward slashes are ordinary") << "C:/quake2/baseq2" << "C:/quake2/baseq2";
    QTest::newRow("colon is ordinary") << "C:quake2" << "C:quake2";
    QTest::newRow("blanks, dots, quotes") << "C:\\quake2\\say \"hi\" v1.2" << "say \"hi\" v1.2";
}

void BrowsingTest::lastPathPart()
{
    QFETCH(QString, path);
    QFETCH(QString, part);
    QCOMPARE(Form1::LastPathPart(path), part);
}

void BrowsingTest::changeOfDirectory_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QStringList>("modifications");
    // Both map lists show the previous listing before the change; an empty path means they still do.
    QTest::addColumn<QString>("file1Path");
    QTest::addColumn<QStringList>("file1Items");
    QTest::addColumn<QString>("file2Path");
    QTest::addColumn<QStringList>("file2Items");

    QTest::newRow("game directory") << "C:\\quake2" << gameModifications << "C:\\quake2\\baseq2\\maps" << baseMaps
                                    << "" << QStringList();
    QTest::newRow("without baseq2\\maps, with maps") << "C:\\quake2\\ctf" << QStringList { "maps" } << ""
                                                      << QStringList() << "C:\\quake2\\ctf\\maps" << ctfMaps;
    QTest::newRow("without subdirectories") << "C:\\quake2\\nomaps" << QStringList() << "" << QStringList() << ""
                                            << QStringList();
    QTest::newRow("root of a drive holding the game") << "D:\\" << gameModifications << "D:\\baseq2\\maps" << baseMaps
                                                      << "" << QStringList();
    QTest::newRow("root of a drive holding maps") << "E:\\" << QStringList { "maps" } << "" << QStringList()
                                                  << "E:\\maps" << ctfMaps;
}

// The refill takes the names of the new directory's subdirectories, nothing is selected after it,
// the base maps come from baseq2\maps and the other list from the directory's own maps (a list
// whose directory is missing keeps what it showed), and the fragments stay as they were.
void BrowsingTest::changeOfDirectory()
{
    QFETCH(QString, directory);
    QFETCH(QStringList, modifications);
    QFETCH(QString, file1Path);
    QFETCH(QStringList, file1Items);
    QFETCH(QString, file2Path);
    QFETCH(QStringList, file2Items);
    if (file1Path.isEmpty()) {
        file1Path = previousMaps;
        file1Items = previousMapItems;
    }
    if (file2Path.isEmpty()) {
        file2Path = previousMaps;
        file2Items = previousMapItems;
    }

    QVERIFY(open());
    Form1& form = m_session->form();
    form.File1->setPath(previousMaps);
    form.File2->setPath(previousMaps);
    form.Text3->setText("+set game \"ctf\" ");
    form.Text4->setText("+map q2ctf1 ");

    form.Dir1->setPath(directory);

    QCOMPARE(form.Dir1->Path(), directory);
    QCOMPARE(programItems(*form.List1), modifications);
    QCOMPARE(form.List1->ListIndex(), -1);
    QCOMPARE(form.File1->Path(), file1Path);
    QCOMPARE(programItems(*form.File1), file1Items);
    QCOMPARE(form.File2->Path(), file2Path);
    QCOMPARE(programItems(*form.File2), file2Items);
    QCOMPARE(form.Text3->Text(), QString("+set game \"ctf\" "));
    QCOMPARE(form.Text4->Text(), QString("+map q2ctf1 "));
    // What the user sees once the window has had its turn.
    QTRY_COMPARE(shownItems(viewOf(form.List1)), modifications);
    QCOMPARE(shownItems(viewOf(form.File1)), file1Items);
    QCOMPARE(shownItems(viewOf(form.File2)), file2Items);
}

// The directory list shows the way down from the root, open and indented step by step, the
// directory itself as the current row, then its subdirectories, closed, one step further in.
void BrowsingTest::directoryRows()
{
    QVERIFY(open({ "C:\\quake2\\ctf" }));
    QListView* view = viewOf(m_session->form().Dir1);
    const QAbstractItemModel* rows = view->model();

    QStringList texts;
    QList<qint64> icons;
    for (int row = 0; row < rows->rowCount(); ++row) {
        texts.append(rows->index(row, 0).data().toString());
        icons.append(rows->index(row, 0).data(Qt::DecorationRole).value<QIcon>().cacheKey());
    }

    QCOMPARE(texts, QStringList({ "C:\\", "  quake2", "    ctf", "      maps" }));
    QCOMPARE(view->currentIndex().row(), 2);
    QCOMPARE(icons.count(icons[0]), 3);
    QVERIFY(icons[3] != icons[0]);
}

void BrowsingTest::directoryMoves_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("how"); // "double click", "Enter" or "right double click"
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("runs");

    const QStringList change { "Dir1_Change" };
    QTest::newRow("subdirectory, double click") << "C:\\quake2" << "ctf" << "double click" << "C:\\quake2\\ctf"
                                                << change;
    QTest::newRow("subdirectory, Enter") << "C:\\quake2" << "say \"hi\"" << "Enter" << "C:\\quake2\\say \"hi\""
                                         << change;
    QTest::newRow("parent, double click") << "C:\\quake2\\ctf" << "quake2" << "double click" << "C:\\quake2" << change;
    QTest::newRow("root, Enter") << "C:\\quake2\\ctf\\maps" << "C:\\" << "Enter" << "C:\\" << change;
    QTest::newRow("shown directory, double click") << "C:\\quake2" << "quake2" << "double click" << "C:\\quake2"
                                                   << QStringList();
    QTest::newRow("shown directory, Enter") << "C:\\quake2\\ctf" << "ctf" << "Enter" << "C:\\quake2\\ctf"
                                            << QStringList();
    QTest::newRow("subdirectory, right double click") << "C:\\quake2" << "ctf" << "right double click"
                                                      << "C:\\quake2" << QStringList();
}

// Opening an entry of the directory list runs Dir1_Change once, and its refill of the chosen
// modification's list raises no click; reopening the shown directory runs nothing. A single click
// only points at an entry, and the right button opens nothing.
void BrowsingTest::directoryMoves()
{
    QFETCH(QString, start);
    QFETCH(QString, entry);
    QFETCH(QString, how);
    QFETCH(QString, path);
    QFETCH(QStringList, runs);

    QVERIFY(open({ start }));
    Form1& form = m_session->form();
    QCOMPARE(form.Dir1->Path(), start);
    if (form.List1->ListCount() > 0)
        clickRow(viewOf(form.List1), form.List1->List(0));
    HandlerRuns ran(form);
    QListView* view = viewOf(form.Dir1);

    if (how == "Enter") {
        clickRow(view, entry);
        QCOMPARE(ran.take(), QStringList());
        QTest::keyClick(view, Qt::Key_Return);
    } else if (how == "right double click") {
        const QPoint point = pointOf(view, rowShowing(view, entry));
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, point);
        QTest::mouseDClick(view->viewport(), Qt::RightButton, {}, point);
    } else {
        doubleClickRow(view, entry);
    }

    QCOMPARE(ran.take(), runs);
    QCOMPARE(form.Dir1->Path(), path);
    QCOMPARE(shownItems(viewOf(form.List1)).size(), form.Dir1->ListCount());
}

void BrowsingTest::directoryKeepsItsRow_data()
{
    QTest::addColumn<QString>("move");

    QTest::newRow("click on the empty part") << "click on the empty part";
    QTest::newRow("Ctrl+click on the current row") << "Ctrl+click";
    QTest::newRow("Ctrl+Space") << "Ctrl+Space";
    QTest::newRow("right click on another row") << "right click";
    QTest::newRow("middle click on another row") << "middle click";
}

// The directory list's current row stays where it is, and marked, whatever the user does short of
// a left click or a key, so that Enter still opens the row the list shows as current.
void BrowsingTest::directoryKeepsItsRow()
{
    QFETCH(QString, move);

    QVERIFY(open({ "C:\\quake2\\ctf" }));
    Form1& form = m_session->form();
    QListView* view = viewOf(form.Dir1);
    clickRow(view, "maps");
    HandlerRuns ran(form);
    const QPoint emptyPart = emptyPartOf(view);
    QVERIFY(emptyPart.x() >= 0);

    if (move == "click on the empty part")
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, emptyPart);
    else if (move == "Ctrl+click")
        clickRow(view, "maps", Qt::ControlModifier);
    else if (move == "Ctrl+Space")
        QTest::keyClick(view, Qt::Key_Space, Qt::ControlModifier);
    else
        clickRow(view, "quake2", {}, move == "right click" ? Qt::RightButton : Qt::MiddleButton);

    QCOMPARE(view->currentIndex().data().toString(), QString("      maps"));
    QCOMPARE(view->selectionModel()->selectedIndexes(), QModelIndexList { view->currentIndex() });
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(ran.take(), QStringList { "Dir1_Change" });
    QCOMPARE(form.Dir1->Path(), QString("C:\\quake2\\ctf\\maps"));
}

void BrowsingTest::directoryLetters_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("row");  // the row that the letters make current, as it shows
    QTest::addColumn<QString>("path"); // what Enter then opens

    const QString in = QStringLiteral("    "); // the subdirectories' indentation
    QTest::newRow("letter") << "n" << in + "nomaps" << "C:\\quake2\\nomaps";
    QTest::newRow("capital letter") << "N" << in + "nomaps" << "C:\\quake2\\nomaps";
    QTest::newRow("next after the current row") << "b" << in + "baseq2" << "C:\\quake2\\baseq2";
    QTest::newRow("same letter again, on to the next") << "bb" << in + "Bravo" << "C:\\quake2\\Bravo";
    QTest::newRow("same letter, round to the root") << "cc" << "C:\\" << "C:\\";
    QTest::newRow("blank, a name's own") << " " << in + " blank first" << "C:\\quake2\\ blank first";
    QTest::newRow("letter beyond ASCII, either case") << "\u00e9" << in + "\u00c9lan" << "C:\\quake2\\\u00c9lan";
    QTest::newRow("one letter after another") << "ns" << in + "say \"hi\"" << "C:\\quake2\\say \"hi\"";
    QTest::newRow("letter of none") << "z" << "  quake2" << "C:\\quake2";
}

// A letter moves the directory list's current row to the next entry whose name (not its
// indentation) begins with it, without regard to case and round past the end, as the arrow keys
// move it: nothing opens until Enter.
void BrowsingTest::directoryLetters()
{
    QFETCH(QString, letters);
    QFETCH(QString, row);
    QFETCH(QString, path);

    m_fixture->makeDirectory("quake2/ blank first");
    m_fixture->makeDirectory("quake2/Bravo");
    m_fixture->makeDirectory(QString::fromUtf8("quake2/\u00c9lan"));
    QVERIFY(open({ "C:\\quake2" }));
    Form1& form = m_session->form();
    HandlerRuns ran(form);
    QListView* view = viewOf(form.Dir1);
    QCOMPARE(view->currentIndex().data().toString(), QString("  quake2"));

    for (const QChar letter : letters) {
        // Qt Test knows the keys of ASCII only; a letter beyond it comes as a key press's text.
        if (letter.unicode() < 128)
            QTest::keyClick(view, letter.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, view, Qt::Key_unknown, QString(letter), {});
    }

    QCOMPARE(view->currentIndex().data().toString(), row);
    QCOMPARE(form.Dir1->Path(), QString("C:\\quake2"));
    QCOMPARE(ran.take(), QStringList());

    QTest::keyClick(view, Qt::Key_Return);

    QCOMPARE(form.Dir1->Path(), path);
    QCOMPARE(ran.take(), path == "C:\\quake2" ? QStringList() : QStringList { "Dir1_Change" });
}

void BrowsingTest::driveMoves_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("drive");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("modifications");
    QTest::addColumn<QStringList>("runs");

    const QStringList change { "Drive1_Change", "Dir1_Change" };
    const QStringList rootOfC { "quake2" };
    QTest::newRow("next drive, Down") << "Down" << "D:" << "D:\\" << gameModifications << change;
    QTest::newRow("first drive, Up") << "Up" << "C:" << "C:\\" << rootOfC << QStringList();
    QTest::newRow("another drive, popup") << "popup E:" << "E:" << "E:\\" << QStringList { "maps" } << change;
    QTest::newRow("shown drive, popup") << "popup C:" << "C:" << "C:\\" << rootOfC << QStringList();
}

// Choosing a drive moves the directory list to that drive's current directory, which refills the
// modifications: two handlers, once each. Choosing the shown drive runs nothing.
void BrowsingTest::driveMoves()
{
    QFETCH(QString, move);
    QFETCH(QString, drive);
    QFETCH(QString, path);
    QFETCH(QStringList, modifications);
    QFETCH(QStringList, runs);

    QVERIFY(open());
    Form1& form = m_session->form();
    // The start leaves the directory list where it stood: no refill yet.
    form.Dir1->setPath("C:\\quake2");
    form.Dir1->setPath("C:\\");
    HandlerRuns ran(form);
    auto* combo = m_session->find<QComboBox>("Drive1");
    QVERIFY(combo);

    if (move.startsWith("popup")) {
        combo->showPopup();
        QAbstractItemView* popup = combo->view();
        QTRY_VERIFY(popup->isVisible());
        // Qt's popup ignores a lone release within a double click's time of its opening, the end
        // of the click that opened it; a click made in the list, press and release, counts at
        // once, with no time to wait.
        const QModelIndex index = combo->model()->index(combo->findText(move.section(' ', 1)), 0);
        windowSystem::leftClicks(popup->viewport(), popup->visualRect(index).center(), { windowSystem::slowPause() });
        QTRY_VERIFY(!popup->isVisible());
    } else {
        combo->setFocus();
        QTest::keyClick(combo, move == "Down" ? Qt::Key_Down : Qt::Key_Up);
    }

    QCOMPARE(ran.take(), runs);
    QCOMPARE(form.Drive1->Drive(), drive);
    QCOMPARE(form.Dir1->Path(), path);
    QCOMPARE(programItems(*form.List1), modifications);
}

// A drive that is not ready can be chosen, but the directory list cannot follow: the user sees
// the uncaught error, and the lists stay as they stood. The next choice works again.
void BrowsingTest::driveNotReady()
{
    QVERIFY(open({ "C:\\quake2" }));
    Form1& form = m_session->form();
    HandlerRuns ran(form);
    auto* combo = m_session->find<QComboBox>("Drive1");
    QVERIFY(combo);
    const QStringList before = listsOf(form);

    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_End);

    QCOMPARE(ran.take(), QStringList { "Drive1_Change" });
    const std::vector<MessageBoxWatcher::Seen> boxes = m_messages->take();
    QCOMPARE(boxes.size(), size_t(1));
    QCOMPARE(boxes.front().title, QString("Tovrin"));
    QCOMPARE(boxes.front().text, QString("Run-time error '68': Device unavailable: F:"));
    QCOMPARE(form.Drive1->Drive(), QString("F:"));
    QCOMPARE(listsOf(form), before);

    QTest::keyClick(combo, Qt::Key_Home);

    QCOMPARE(ran.take(), QStringList({ "Drive1_Change", "Dir1_Change" }));
    QCOMPARE(form.Drive1->Drive(), QString("C:"));
    // A drive's current directory, which browsing does not move.
    QCOMPARE(form.Dir1->Path(), QString("C:\\"));
    QVERIFY(m_messages->seen().empty());
}

void BrowsingTest::unreadableDirectory_data()
{
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QString>("report");

    QTest::newRow("removed after it was listed") << true << "Run-time error '76': Path not found: C:\\quake2\\nomaps";
    QTest::newRow("without permission") << false << "Run-time error '70': Permission denied: C:\\quake2\\nomaps";
}

// Opening a directory that cannot be listed shows the uncaught error and changes no list.
void BrowsingTest::unreadableDirectory()
{
    QFETCH(bool, removed);
    QFETCH(QString, report);

    QVERIFY(open({ "C:\\quake2" }));
    Form1& form = m_session->form();
    clickRow(viewOf(form.List1), "ctf");
    clickRow(viewOf(form.File1), "q2dm1.bsp");
    HandlerRuns ran(form);
    const QStringList before = listsOf(form);
    const QString text3 = form.Text3->Text();
    const QString text4 = form.Text4->Text();

    const QString hostPath = m_fixture->gameHostPath() + "/nomaps";
    std::optional<PermissionBitsApply> permissionBits;
    std::optional<PermissionsRestore> restore;
    if (removed) {
        QVERIFY(QDir(hostPath).removeRecursively());
    } else {
        permissionBits.emplace();
        SKIP_UNLESS_PERMISSION_BITS_APPLY(*permissionBits);
        restore.emplace(hostPath);
        QVERIFY(QFile::setPermissions(hostPath, {}));
    }

    doubleClickRow(viewOf(form.Dir1), "nomaps");

    permissionBits.reset();
    restore.reset();
    QCOMPARE(ran.take(), QStringList());
    const std::vector<MessageBoxWatcher::Seen> boxes = m_messages->take();
    QCOMPARE(boxes.size(), size_t(1));
    QCOMPARE(boxes.front().title, QString("Tovrin"));
    QCOMPARE(boxes.front().text, report);
    QCOMPARE(listsOf(form), before);
    QCOMPARE(form.List1->ListIndex(), 1);
    QCOMPARE(form.Text3->Text(), text3);
    QCOMPARE(form.Text4->Text(), text4);
}

QTEST_MAIN(BrowsingTest)
#include "test_browsing.moc"
