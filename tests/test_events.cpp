// The event rules of the controls: a change event runs inside the assignment that changes a
// value and never for an unchanged one; a list's click comes from the user only; an error in a
// handler belongs to whoever caused the event.
#include "support/InstallationTestCase.h"
#include "support/WindowSystemClicks.h"

#include "toolkit/filesystem/Drives.h"
#include "toolkit/runtime/ErrorModes.h"
#include "toolkit/runtime/RuntimeError.h"
#include "toolkit/window/UserAction.h"
#include "toolkit/controls/DirListBox.h"
#include "toolkit/controls/DriveListBox.h"
#include "toolkit/controls/Image.h"
#include "toolkit/controls/ListBox.h"
#include "toolkit/controls/TextBox.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QTest>

using namespace toolkit;

class EventsTest : public InstallationTestCase {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void textChangeRunsInsideTheAssignment();
    void textChangeOnlyForNewText();
    void typedTextRaisesChange();
    void textHasNoLengthLimit_data();
    void textHasNoLengthLimit();
    void pictureClicks_data();
    void pictureClicks();
    void listClickFromUserOnly();
    void listClicksAgainAfterAFailedChange();
    void driveTakesLetterOrDriveText_data();
    void driveTakesLetterOrDriveText();
    void directoryChangeOnlyForNewDirectory();
    void handlerErrorFailsTheAssignment();
    void userActionErrorIsReportedAndTheProgramGoesOn();

private:
    // The controls stand alone on a window of their own, not the program's.
    QWidget m_window;
};

void EventsTest::initTestCase()
{
    m_window.resize(400, 300);
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
}

// The installation, with C:\Games\Quake2 beside the game and a drive D: of its own.
void EventsTest::init()
{
    QVERIFY(install());
    m_fixture->makeDirectory("Games/Quake2");
    m_fixture->makeDirectory("d");
    m_fixture->installDrives({ { QChar('D'), m_fixture->root() + "/d" } });
}

void EventsTest::cleanup()
{
    QVERIFY(uninstall());
}

void EventsTest::textChangeRunsInsideTheAssignment()
{
    TextBox box(&m_window);
    QStringList seen;
    box.onChange = [&] { seen.append(box.Text()); };
    box.setText("one");
    // The handler has run, and seen the new text, before the assignment returned.
    QCOMPARE(seen, QStringList { "one" });
}

void EventsTest::textChangeOnlyForNewText()
{
    TextBox box(&m_window);
    int changes = 0;
    box.onChange = [&] { ++changes; };
    box.setText("");
    QCOMPARE(changes, 0);
    box.setText("16");
    box.setText("16");
    QCOMPARE(changes, 1);
}

void EventsTest::typedTextRaisesChange()
{
    TextBox box(&m_window);
    QStringList seen;
    box.onChange = [&] { seen.append(box.Text()); };
    auto* edit = static_cast<QLineEdit*>(box.widget());
    edit->setFocus();
    QTest::keyClicks(edit, "ab");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(seen, QStringList({ "a", "ab", "a" }));
}

void EventsTest::textHasNoLengthLimit_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("assigned") << "assigned";
    QTest::newRow("pasted") << "pasted";
    QTest::newRow("typed on after the longest text Qt allows by default") << "typed";
}

// Far beyond the 32,767 characters at which Qt's line edit stops by default.
void EventsTest::textHasNoLengthLimit()
{
    QFETCH(QString, how);
    TextBox box(&m_window);
    QStringList seen;
    box.onChange = [&] { seen.append(box.Text()); };
    auto* edit = static_cast<QLineEdit*>(box.widget());
    edit->setFocus();
    const QString longText = QString(100000, QChar('a')) + "z";

    if (how == "assigned") {
        box.setText(longText);
    } else if (how == "pasted") {
        QGuiApplication::clipboard()->setText(longText);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        box.setText(longText.left(32767));
        seen.clear();
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, "bc");
    }

    const QString expected = how == "typed" ? longText.left(32767) + "bc" : longText;
    QCOMPARE(box.Text().size(), expected.size());
    QCOMPARE(box.Text(), expected);
    QCOMPARE(seen.size(), how == "typed" ? 2 : 1);
    QCOMPARE(seen.last(), expected);
}

void EventsTest::pictureClicks_data()
{
    // The pauses before each click, in the window system's time; none: Qt Test's double click
    // between two clicks.
    QTest::addColumn<QList<int>>("pauses");
    QTest::addColumn<QStringList>("events");

    const int quick = windowSystem::quickPause();
    const int slow = windowSystem::slowPause();
    const QString click = QStringLiteral("Click");
    const QString dblClick = QStringLiteral("DblClick");
    QTest::newRow("one click") << QList<int> { slow } << QStringList { click };
    QTest::newRow("double click") << QList<int> { slow, quick } << QStringList { click, dblClick };
    QTest::newRow("three quick clicks") << QList<int> { slow, quick, quick } << QStringList { click, dblClick, click };
    QTest::newRow("four quick clicks") << QList<int> { slow, quick, quick, quick }
                                       << QStringList { click, dblClick, click, dblClick };
    QTest::newRow("two clicks apart") << QList<int> { slow, slow } << QStringList { click, click };
    QTest::newRow("double click, then a click apart") << QList<int> { slow, quick, slow }
                                                      << QStringList { click, dblClick, click };
    QTest::newRow("Qt Test's double click, then a click") << QList<int>() << QStringList { click, dblClick, click };
}

// The second click of a double click raises DblClick, not a second Click.
void EventsTest::pictureClicks()
{
    QFETCH(QList<int>, pauses);
    QFETCH(QStringList, events);
    Image picture(&m_window);
    picture.widget()->setGeometry(0, 0, 100, 100);
    picture.widget()->show();
    QStringList seen;
    picture.onClick = [&] { seen.append("Click"); };
    picture.onDblClick = [&] { seen.append("DblClick"); };
    const QPoint middle(50, 50);

    if (pauses.isEmpty()) {
        // Qt Test's double click is one event, without a release of its own.
        QTest::mouseClick(picture.widget(), Qt::LeftButton, {}, middle);
        QTest::mouseDClick(picture.widget(), Qt::LeftButton, {}, middle);
        QTest::mouseClick(picture.widget(), Qt::LeftButton, {}, middle);
    } else {
        windowSystem::leftClicks(picture.widget(), middle, pauses);
    }

    QCOMPARE(seen, events);
}

void EventsTest::listClickFromUserOnly()
{
    ListBox list(&m_window);
    list.widget()->setGeometry(0, 0, 200, 150);
    list.widget()->show();
    int clicks = 0;
    list.onClick = [&] { ++clicks; };

    for (const char* item : { "baseq2", "ctf", "rogue" })
        list.AddItem(item);
    QCOMPARE(clicks, 0);
    QCOMPARE(list.ListIndex(), -1);
    QCOMPARE(list.List(-1), QString());

    auto* view = static_cast<QListView*>(list.widget());
    const QPoint second = view->visualRect(view->model()->index(1, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(clicks, 1);
    QCOMPARE(list.ListIndex(), 1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(clicks, 1); // the same item again is no new selection
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(clicks, 2);
    QCOMPARE(list.List(list.ListIndex()), QString("rogue"));

    list.AddItem("xatrix"); // appending keeps the selection
    QCOMPARE(list.ListIndex(), 2);
    list.Clear();
    QCOMPARE(clicks, 2);
    QCOMPARE(list.ListIndex(), -1);
    QCOMPARE(list.ListCount(), 0);
}

namespace {

// A list whose change by the program fails half-way, as a listing that cannot be read would.
class FailingList : public ListBox {
public:
    using ListBox::ListBox;

    void failingChange()
    {
        changeItems([] { throw errors::permissionDenied(QStringLiteral("C:\\Locked Away")); });
    }
};

} // namespace

void EventsTest::listClicksAgainAfterAFailedChange()
{
    FailingList list(&m_window);
    list.widget()->setGeometry(0, 0, 200, 150);
    list.widget()->show();
    for (const char* item : { "baseq2", "ctf", "rogue" })
        list.AddItem(item);
    int clicks = 0;
    list.onClick = [&] { ++clicks; };

    QVERIFY_THROWS_EXCEPTION(RuntimeError, list.failingChange());

    // The user's next choice is a Click as ever.
    auto* view = static_cast<QListView*>(list.widget());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 0)).center());
    QCOMPARE(clicks, 1);
    QCOMPARE(list.ListIndex(), 1);
}

void EventsTest::driveTakesLetterOrDriveText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("drive");
    QTest::newRow("letter") << "d" << "D:";
    QTest::newRow("upper-case letter and colon") << "D:" << "D:";
    QTest::newRow("lower-case drive text") << "d:" << "D:";
}

void EventsTest::driveTakesLetterOrDriveText()
{
    QFETCH(QString, text);
    QFETCH(QString, drive);
    DriveListBox drives(&m_window);
    int changes = 0;
    drives.onChange = [&] { ++changes; };
    QCOMPARE(drives.Drive(), QString("C:"));
    drives.setDrive("C:");
    QCOMPARE(changes, 0);
    drives.setDrive(text);
    QCOMPARE(drives.Drive(), drive);
    QCOMPARE(changes, 1);
    drives.setDrive(drive);
    QCOMPARE(changes, 1);

    // A user's choice of another drive is a change, the shown one is not.
    auto* combo = static_cast<QComboBox*>(drives.widget());
    combo->setCurrentIndex(combo->findText("C:"));
    QCOMPARE(changes, 2);
    combo->setCurrentIndex(combo->findText("C:"));
    QCOMPARE(changes, 2);
}

void EventsTest::directoryChangeOnlyForNewDirectory()
{
    DirListBox dir(&m_window);
    int changes = 0;
    dir.onChange = [&] { ++changes; };
    QCOMPARE(dir.Path(), QString("C:\\"));
    dir.setPath("C:\\games\\QUAKE2");
    QCOMPARE(dir.Path(), QString("C:\\Games\\Quake2"));
    QCOMPARE(changes, 1);
    // Other texts for the same directory are no change.
    for (const char* same : { "c:/games/quake2/", "C:\\Games\\\\Quake2", "\\Games\\Quake2\\.", "games\\quake2" })
        dir.setPath(same);
    QCOMPARE(changes, 1);
    dir.setPath("C:\\Games\\Quake2\\..");
    QCOMPARE(dir.Path(), QString("C:\\Games"));
    QCOMPARE(dir.ListCount(), 1);
    QCOMPARE(dir.List(0), QString("C:\\Games\\Quake2"));
    QCOMPARE(changes, 2);
}

void EventsTest::handlerErrorFailsTheAssignment()
{
    TextBox box(&m_window);
    box.onChange = [] { throw errors::pathNotFound("C:\\nowhere"); };
    QVERIFY_THROWS_EXCEPTION(RuntimeError, box.setText("x"));

    // Under "continue with the next statement" the failed assignment is skipped, and the next runs.
    const ResumeNext onError;
    bool nextRan = false;
    onError([&] { box.setText("y"); });
    onError([&] { nextRan = true; });
    QVERIFY(nextRan);
}

void EventsTest::userActionErrorIsReportedAndTheProgramGoesOn()
{
    runUserAction([] { throw errors::deviceUnavailable("D:"); });
    const std::vector<MessageBoxWatcher::Seen> boxes = m_messages->take();
    QCOMPARE(boxes.size(), size_t(1));
    QCOMPARE(boxes[0].title, QString("Tovrin"));
    QCOMPARE(boxes[0].text, QString("Run-time error '68': Device unavailable: D:"));
    QVERIFY(!boxes[0].hasIcon);
    QCOMPARE(boxes[0].buttonCount, 1);
}

QTEST_MAIN(EventsTest)
#include "test_events.moc"
