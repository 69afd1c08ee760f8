// The rows behind the list controls, held to the rules of Qt's item models while the program
// fills, empties and moves the lists: a view that trusts a model breaking them shows stale rows,
// or reads past the end of them.
#include "support/GameFixture.h"

#include "toolkit/controls/DirListBox.h"
#include "toolkit/controls/FileListBox.h"
#include "toolkit/controls/ListBox.h"

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QTest>

#include <memory>

using namespace toolkit;

class ListModelsTest : public QObject {
    Q_OBJECT

private slots:
    void textRowsFollowTheItems();
    void fileRowsFollowThePath_data();
    void fileRowsFollowThePath();
    void directoryRowsFollowThePath_data();
    void directoryRowsFollowThePath();

private:
    QWidget m_window;
};

namespace {

QAbstractItemModel* modelOf(const Control& list)
{
    return static_cast<QAbstractItemView*>(list.widget())->model();
}

// Fails the running test at the first rule the model breaks, from now until it goes.
std::unique_ptr<QAbstractItemModelTester> watch(const Control& list)
{
    return std::make_unique<QAbstractItemModelTester>(modelOf(list),
                                                      QAbstractItemModelTester::FailureReportingMode::QtTest);
}

QStringList shownRows(const Control& list)
{
    const QAbstractItemModel* model = modelOf(list);
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows.append(model->index(row, 0).data().toString());
    return rows;
}

} // namespace

void ListModelsTest::textRowsFollowTheItems()
{
    ListBox list(&m_window);
    const auto tester = watch(list);
    const QStringList items { "baseq2", "My Mod", " leading blank", "trailing blank ", "mod.v2", "Ünïcode" };

    for (const QString& item : items)
        list.AddItem(item);
    QCOMPARE(shownRows(list), items);

    list.Clear();
    QCOMPARE(shownRows(list), QStringList());
    list.AddItem("ctf");
    QCOMPARE(shownRows(list), QStringList { "ctf" });
}

void ListModelsTest::fileRowsFollowThePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("the base game's maps") << R"(C:\quake2\baseq2\maps)"
                                          << QStringList { "base1.bsp", "q2dm1.bsp", "Q2DM8.BSP" };
    QTest::newRow("blanks and dots") << R"(C:\quake2\my mod\maps)" << QStringList { "big arena.v2.bsp" };
    QTest::newRow("leading blank and non-ASCII") << R"(C:\quake2\Ünï mod\maps)"
                                                 << QStringList { " dm1.bsp", "Ärena.bsp" };
    QTest::newRow("no maps") << R"(C:\quake2\nomaps)" << QStringList();
}

void ListModelsTest::fileRowsFollowThePath()
{
    QFETCH(QString, path);
    QFETCH(QStringList, rows);

    GameFixture fixture;
    QVERIFY(fixture.isValid());
    fixture.makeFile("quake2/Ünï mod/maps/ dm1.bsp");
    fixture.makeFile("quake2/Ünï mod/maps/Ärena.bsp");
    fixture.installDrives();
    FileListBox list(&m_window, "*.bsp");
    const auto tester = watch(list);

    // From a full list to the one asked for, and back to a full one.
    list.setPath(R"(C:\quake2\baseq2\maps)");
    list.setPath(path);
    QCOMPARE(shownRows(list), rows);
    list.setPath(R"(C:\quake2\ctf\maps)");
    QCOMPARE(shownRows(list), QStringList({ "q2ctf1.bsp", "q2ctf2.bsp" }));
}

void ListModelsTest::directoryRowsFollowThePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("rows");

    // The ancestors open and indented a step each, then the subdirectories a step further in.
    QTest::newRow("root") << R"(C:\)" << QStringList { R"(C:\)", "  quake2" };
    QTest::newRow("game directory") << R"(C:\quake2)"
                                    << QStringList { R"(C:\)", "  quake2", "    baseq2", "    ctf", "    my mod",
                                                     "    nomaps", "    Ünï mod" };
    QTest::newRow("deepest, nothing below") << R"(C:\quake2\Ünï mod\maps)"
                                            << QStringList { R"(C:\)", "  quake2", "    Ünï mod", "      maps" };
}

void ListModelsTest::directoryRowsFollowThePath()
{
    QFETCH(QString, path);
    QFETCH(QStringList, rows);

    GameFixture fixture;
    QVERIFY(fixture.isValid());
    fixture.makeFile("quake2/Ünï mod/maps/ dm1.bsp");
    fixture.installDrives();
    DirListBox list(&m_window);
    const auto tester = watch(list);

    list.setPath(R"(C:\quake2\baseq2\maps)");
    list.setPath(path);
    QCOMPARE(shownRows(list), rows);
    list.setPath(R"(C:\quake2\ctf)");
    QCOMPARE(shownRows(list), QStringList({ R"(C:\)", "  quake2", "    ctf", "      maps" }));
}

QTEST_MAIN(ListModelsTest)
#include "test_list_models.moc"
