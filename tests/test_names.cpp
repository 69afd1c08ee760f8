// Names as people give them: capitals, blanks inside and at either end, dots, letters beyond ASCII.
// The lists show them as the disk holds them, in the directory list's order, and a choice carries
// the name into its fragment of the game's command line letter for letter.
#include "support/BrowsingMoves.h"
#include "support/LauncherTestCase.h"

#include "toolkit/controls/DirListBox.h"
#include "toolkit/controls/FileListBox.h"
#include "toolkit/controls/ListBox.h"
#include "toolkit/controls/TextBox.h"

#include <QLineEdit>
#include <QListView>
#include <QTest>

using namespace browsing;

namespace {

const QString gameDirectory = QStringLiteral("C:\\Quake 2");

// The game directory's subdirectories in the order a directory list shows them: without regard to
// case. A byte order would put "Beta", "My Mod" and "Trail " before "alpha".
const QStringList modifications { " Lead", "alpha", "baseq2", "Beta", "gamma", "My Mod", "Trail ", "Ünïcode.v2" };

// Below the fixture's root: the maps directories' files, named to show the same faults, and the
// modifications that bring no maps.
const QStringList files {
    "Quake 2/baseq2/maps/arena.bsp",     "Quake 2/baseq2/maps/Base 2.BSP", "Quake 2/ Lead/maps/ Lead Map.bsp",
    "Quake 2/My Mod/maps/arena.bsp",     "Quake 2/My Mod/maps/Base 2.BSP", "Quake 2/My Mod/maps/castle.bsp",
    "Quake 2/Trail /maps/Trail Map .bsp", "Quake 2/Ünïcode.v2/maps/Ärena.v2.BSP",
};
const QStringList directoriesWithoutMaps { "Quake 2/alpha", "Quake 2/Beta", "Quake 2/gamma" };

} // namespace

class NamesTest : public LauncherTestCase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void modificationsInTheDirectoryListsOrder();
    void choicesKeepTheNameExactly_data();
    void choicesKeepTheNameExactly();
};

void NamesTest::init()
{
    QVERIFY(install());
    for (const QString& file : files)
        m_fixture->makeFile(file);
    for (const QString& directory : directoriesWithoutMaps)
        m_fixture->makeDirectory(directory);
    QVERIFY(open({ gameDirectory }));
    QCOMPARE(m_session->form().Dir1->Path(), gameDirectory);
}

void NamesTest::cleanup()
{
    QVERIFY(close());
}

void NamesTest::modificationsInTheDirectoryListsOrder()
{
    Form1& form = m_session->form();

    QCOMPARE(shownRows(viewOf(form.List1)), modifications);
    QCOMPARE(form.List1->ListCount(), form.Dir1->ListCount());
    for (int i = 0; i < form.Dir1->ListCount(); ++i)
        QCOMPARE(form.List1->List(i), Form1::LastPathPart(form.Dir1->List(i)));

    // The directory list shows the same names, in the same order, below the path's own rows; what
    // stands before a name there is its indentation and nothing else.
    const QStringList allDirectoryRows = shownRows(viewOf(form.Dir1));
    QVERIFY(allDirectoryRows.size() > modifications.size());
    const QStringList directoryRows = allDirectoryRows.mid(allDirectoryRows.size() - modifications.size());
    for (int i = 0; i < modifications.size(); ++i) {
        const QString& row = directoryRows[i];
        QVERIFY2(row.endsWith(modifications[i]) && row.chopped(modifications[i].size()).trimmed().isEmpty(),
                 qPrintable(QStringLiteral("row %1 of the directory list shows \"%2\"").arg(i).arg(row)));
    }
}

void NamesTest::choicesKeepTheNameExactly_data()
{
    QTest::addColumn<QString>("modification"); // chosen in List1 first; empty: none
    QTest::addColumn<QString>("gameFragment");
    QTest::addColumn<QString>("mapList");
    QTest::addColumn<QStringList>("maps");
    QTest::addColumn<QString>("map");
    QTest::addColumn<QString>("mapFragment");

    QTest::newRow("base map with a blank and an upper-case extension")
        << "" << "" << "File1" << QStringList { "arena.bsp", "Base 2.BSP" } << "Base 2.BSP" << "+map Base 2 ";
    QTest::newRow("capitals and a blank")
        << "My Mod" << "+set game \"My Mod\" " << "File2" << QStringList { "arena.bsp", "Base 2.BSP", "castle.bsp" }
        << "Base 2.BSP" << "+map Base 2 ";
    QTest::newRow("leading blank") << " Lead" << "+set game \" Lead\" " << "File2" << QStringList { " Lead Map.bsp" }
                                   << " Lead Map.bsp" << "+map  Lead Map ";
    QTest::newRow("trailing blank") << "Trail " << "+set game \"Trail \" " << "File2" << QStringList { "Trail Map .bsp" }
                                    << "Trail Map .bsp" << "+map Trail Map  ";
    QTest::newRow("dot and letters beyond ASCII")
        << "Ünïcode.v2" << "+set game \"Ünïcode.v2\" " << "File2" << QStringList { "Ärena.v2.BSP" } << "Ärena.v2.BSP"
        << "+map Ärena.v2 ";
}

void NamesTest::choicesKeepTheNameExactly()
{
    QFETCH(QString, modification);
    QFETCH(QString, gameFragment);
    QFETCH(QString, mapList);
    QFETCH(QStringList, maps);
    QFETCH(QString, map);
    QFETCH(QString, mapFragment);
    Form1& form = m_session->form();
    auto* text3 = m_session->find<QLineEdit>("Text3");
    auto* text4 = m_session->find<QLineEdit>("Text4");

    if (!modification.isEmpty()) {
        clickRow(viewOf(form.List1), modification);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(form.List1->List(form.List1->ListIndex()), modification);
    }
    QCOMPARE(text3->text(), gameFragment);
    QCOMPARE(form.Text3->Text(), gameFragment);

    toolkit::FileListBox* list = mapList == "File1" ? form.File1 : form.File2;
    QCOMPARE(shownRows(viewOf(list)), maps);
    clickRow(viewOf(list), map);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(text4->text(), mapFragment);
    QCOMPARE(form.Text4->Text(), mapFragment);
    // Choosing the map leaves the game fragment as the modification wrote it.
    QCOMPARE(text3->text(), gameFragment);
}

QTEST_MAIN(NamesTest)
#include "test_names.moc"
