// The main window as a user meets it: its frame, captions, start values, focus order and menus.
#include "support/ButtonMoves.h"
#include "support/LauncherTestCase.h"

#include "credits/Form2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

// Qt Test runs each private slot as a test and calls init before and cleanup after each one, and
// after each data row, so every test starts from a freshly opened main window.
class MainWindowTest : public LauncherTestCase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowFrame();
    void placesInPixels_data();
    void placesInPixels();
    void captions_data();
    void captions();
    void flagBoxesTopToBottom();
    void startValues();
    void controlsStayInsideTheirContainers();
    void typingReachesOnlyUnlockedBoxes_data();
    void typingReachesOnlyUnlockedBoxes();
    void choosingAStyleTurnsThePreviousOneOff();
    void tabOrder();
    void menus();
    void accessKeys_data();
    void accessKeys();
};

void MainWindowTest::init()
{
    // The session opens on the fixture's game directory; QVERIFY stops the test at once if opening
    // fails, so no later step runs against a half-built window.
    QVERIFY(open({ GameFixture::gameDirectory() }));
}

void MainWindowTest::cleanup()
{
    // Checking close after every test charges a failure to shut the session down to the test that
    // caused it, not to the next one.
    QVERIFY(close());
}

void MainWindowTest::windowFrame()
{
    // qobject_cast yields null if the session's window is not a QMainWindow, and the QVERIFY that
    // follows stops the test before any dereference.
    auto* window = qobject_cast<QMainWindow*>(m_session->window());
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QString("Tovrin"));
    QCOMPARE(window->centralWidget()->size(), QSize(675, 434));
    // The client area sits right below the menu bar and fills the rest of the window.
    QCOMPARE(window->centralWidget()->y(), window->menuBar()->height());
    // With a menu bar 20 pixels high, for example, the window must be exactly 675 x 454, so
    // nothing besides the menu bar may add height.
    QCOMPARE(window->size(), QSize(675, 434 + window->menuBar()->height()));

    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    // The frame keeps its close button and system menu but offers neither maximize nor minimize.
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!window->windowIcon().isNull());

    // The colour is read from the WindowText role of the label's palette, which is where a label's
    // text colour comes from.
    const QColor label7 = m_session->find<QLabel>("Label7")->palette().color(QPalette::WindowText);
    QCOMPARE(label7, QColor(192, 0, 0));

    // The logo shows a cross-hair over it (test_pictures checks that it shows the whole logo,
    // stretched to the control).
    auto* logo = m_session->find<QLabel>("Image1");
    QCOMPARE(logo->cursor().shape(), Qt::CrossCursor);
}

void MainWindowTest::placesInPixels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    // The geometry is relative to the named container, which must also be the control's direct
    // parent.
    QTest::addColumn<QRect>("geometry");

    // Designed in twips; fifteen make a pixel.
    QTest::newRow("Dir1") << "Dir1" << "clientArea" << QRect(232, 32, 113, 156);
    QTest::newRow("Drive1") << "Drive1" << "clientArea" << QRect(232, 200, 113, 21);
    QTest::newRow("List1") << "List1" << "clientArea" << QRect(352, 32, 113, 160);
    QTest::newRow("File1") << "File1" << "clientArea" << QRect(232, 240, 113, 162);
    QTest::newRow("File2") << "File2" << "clientArea" << QRect(352, 240, 113, 162);
    QTest::newRow("Text4") << "Text4" << "clientArea" << QRect(232, 408, 233, 19);
    QTest::newRow("Image1") << "Image1" << "clientArea" << QRect(32, 0, 168, 151);
    QTest::newRow("Frame2") << "Frame2" << "clientArea" << QRect(472, 0, 201, 433);
    QTest::newRow("Text2 in Frame2") << "Text2" << "Frame2" << QRect(8, 408, 185, 19);
    QTest::newRow("Text6 in Frame3") << "Text6" << "Frame3" << QRect(8, 112, 209, 19);
    // Option1_0 sits inside the Frame1 group box, so its rectangle is measured from the group box,
    // not the client area.
    QTest::newRow("Single Player in Frame1") << "Option1_0" << "Frame1" << QRect(128, 32, 81, 17);
}

void MainWindowTest::placesInPixels()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, geometry);
    QWidget* widget = m_session->find(name);
    QVERIFY2(widget, qPrintable(name));
    // Checking the parent's name makes a control moved to another container fail even if its
    // coordinates happen to match.
    QCOMPARE(widget->parentWidget()->objectName(), container);
    QCOMPARE(widget->geometry(), geometry);
    QVERIFY(widget->isVisible());
    QVERIFY(widget->isEnabled());
}

void MainWindowTest::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    QTest::newRow("Frame1") << "Frame1" << "Game Style";
    QTest::newRow("Frame2") << "Frame2" << "Deathmatchflags";
    QTest::newRow("Frame3") << "Frame3" << "Other Q2 Options";
    QTest::newRow("Label1") << "Label1" << "Additional Command Line Parameters";
    QTest::newRow("Label2") << "Label2" << "Installed Modifications";
    QTest::newRow("Label3") << "Label3" << "Installed Maps";
    QTest::newRow("Label4") << "Label4" << "Modmaps";
    QTest::newRow("Label5") << "Label5" << "Execute command file";
    QTest::newRow("Label6") << "Label6" << "Maximum number of players in that game";
    QTest::newRow("Label7") << "Label7" << "Locate Quake2 first";
    QTest::newRow("Check2") << "Check2" << "Start Quake as a dedicated server";
    QTest::newRow("Check3") << "Check3" << "Enable Cheats";
    QTest::newRow("Check4") << "Check4" << "Quit TOVRIN after starting Q2";
    QTest::newRow("Option1_0") << "Option1_0" << "Single Player";
    QTest::newRow("Option1_1") << "Option1_1" << "Deathmatch";
    QTest::newRow("Option1_2") << "Option1_2" << "Capture The Flag";
    QTest::newRow("Check1_5") << "Check1_5" << "Keep map on time-/ fraglimit";
    QTest::newRow("Check1_13") << "Check1_13" << "Allow infinite ammo / no BFG in level";
}

void MainWindowTest::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QWidget* widget = m_session->find(name);
    QVERIFY2(widget, qPrintable(name));
    // The kind of control decides where its caption lives: a group box's title, a label's text, or
    // a button's text.
    if (auto* frame = qobject_cast<QGroupBox*>(widget))
        QCOMPARE(frame->title(), caption);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        QCOMPARE(label->text(), caption);
    else
        QCOMPARE(qobject_cast<QAbstractButton*>(widget)->text(), caption);
}

void MainWindowTest::flagBoxesTopToBottom()
{
    // The rows do not follow the bit order; this is the order a user reads them in.
    const QStringList expected {
        "Don't allow health", "Don't allow armory", "Don't allow powerup", "Activate powerups on pickup",
        "Allow exit of level", "Allow infinite ammo / no BFG in level", "Allow staying weapons",
        "Deactivate falling damage", "Disable friendly fire", "Form teams by skin", "Form teams by model",
        "Spawn farthest from action", "Force respawn after death", "Drop quad damage on death",
        "Fixed field of view (FOV)", "Keep map on time-/ fraglimit",
    };
    QList<QCheckBox*> boxes;
    // The sixteen flag boxes are named Check1_0 through Check1_15.
    for (int i = 0; i < 16; ++i)
        boxes.append(m_session->find<QCheckBox>(QStringLiteral("Check1_%1").arg(i)));
    // Sorting by y gives the on-screen order, whatever the boxes' numbers are.
    std::sort(boxes.begin(), boxes.end(), [](QCheckBox* a, QCheckBox* b) { return a->y() < b->y(); });
    QStringList shown;
    for (QCheckBox* box : boxes) {
        shown.append(box->text());
        QCOMPARE(box->parentWidget()->objectName(), QString("Frame2"));
        // All flag boxes share one column in Frame2: left edge 8, size 185 x 17.
        QCOMPARE(box->geometry().left(), 8);
        QCOMPARE(box->size(), QSize(185, 17));
    }
    QCOMPARE(shown, expected);
    QCOMPARE(boxes.first()->y(), 16);
    // The last box ends at 376 + 17 = 393, above Text2, which starts at 408 in the same frame.
    QCOMPARE(boxes.last()->y(), 376);
}

void MainWindowTest::startValues()
{
    QStringList checked;
    for (int i = 0; i < 16; ++i) {
        if (m_session->find<QCheckBox>(QStringLiteral("Check1_%1").arg(i))->isChecked())
            checked.append(QString::number(i));
    }
    // Indices are collected in ascending order, so this checks both which boxes are ticked and
    // that no others are.
    QCOMPARE(checked, QStringList({ "4", "8", "10", "14", "15" }));
    for (const char* name : { "Check2", "Check3", "Check4" })
        QVERIFY(!m_session->find<QCheckBox>(name)->isChecked());
    QVERIFY(!m_session->find<QRadioButton>("Option1_0")->isChecked());
    // At start-up the game style is Deathmatch.
    QVERIFY(m_session->find<QRadioButton>("Option1_1")->isChecked());
    QVERIFY(!m_session->find<QRadioButton>("Option1_2")->isChecked());

    // Text6 holds the maximum number of players and starts at 16; the other text boxes start
    // empty.
    QCOMPARE(m_session->find<QLineEdit>("Text6")->text(), QString("16"));
    for (const char* name : { "Text1", "Text3", "Text4", "Text5" })
        QCOMPARE(m_session->find<QLineEdit>(name)->text(), QString());
}

void MainWindowTest::controlsStayInsideTheirContainers()
{
    // The pattern matches object names starting with any of the listed prefixes, wherever they sit
    // in the window.
    const QList<QWidget*> controls = m_session->window()->findChildren<QWidget*>(QRegularExpression("^(Dir|Drive|File|List|Text|Check|Option|Label|Frame|Image)"));
    // The sum is a floor of 41, so a search that finds almost nothing cannot pass by checking
    // nothing.
    QVERIFY(controls.size() >= 25 + 16 + 3 - 3);
    for (QWidget* control : controls) {
        if (control->parentWidget()->objectName().isEmpty())
            continue; // a part inside a Qt widget, not one of ours
        // contains takes the whole rectangle, in the parent's coordinates, so a control that
        // merely overlaps its container's edge fails.
        QVERIFY2(control->parentWidget()->rect().contains(control->geometry()), qPrintable(control->objectName()));
    }
}

void MainWindowTest::typingReachesOnlyUnlockedBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("takesTyping");
    QTest::newRow("Text2, the flag fragment") << "Text2" << false;
    QTest::newRow("Text1") << "Text1" << true;
    QTest::newRow("Text3") << "Text3" << true;
    QTest::newRow("Text4") << "Text4" << true;
    QTest::newRow("Text5") << "Text5" << true;
    QTest::newRow("Text6") << "Text6" << true;
}

void MainWindowTest::typingReachesOnlyUnlockedBoxes()
{
    QFETCH(QString, name);
    QFETCH(bool, takesTyping);
    auto* box = m_session->find<QLineEdit>(name);
    const QString before = box->text();
    box->setFocus();
    // End moves the cursor past the current text, so a box that takes typing ends in before + "x",
    // for example "16" becoming "16x" in Text6.
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, "x");
    QCOMPARE(box->text(), takesTyping ? before + "x" : before);
}

void MainWindowTest::choosingAStyleTurnsThePreviousOneOff()
{
    auto* ctf = m_session->find<QRadioButton>("Option1_2");
    // Choosing Capture The Flag must leave it as the only one of the three style buttons checked.
    clickIndicator(ctf);
    QVERIFY(ctf->isChecked());
    QVERIFY(!m_session->find<QRadioButton>("Option1_1")->isChecked());
    QVERIFY(!m_session->find<QRadioButton>("Option1_0")->isChecked());
}

void MainWindowTest::tabOrder()
{
    // Focus starts on the directory list.
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Dir1"));

    QStringList visited;
    // The loop stops once focus comes back to Dir1; the cap of 40 presses, above the 31 stops
    // expected, ends a chain that never returns.
    for (int step = 0; step < 40; ++step) {
        visited.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The check follows the Tab, so Dir1 is recorded only once, as the first stop.
        if (QApplication::focusWidget()->objectName() == "Dir1")
            break;
    }
    // Only Option1_1 stands for the style group, because it is the button checked at start-up.
    QStringList expected { "Dir1", "Drive1", "Option1_1" };
    for (int i = 0; i < 16; ++i)
        expected.append(QStringLiteral("Check1_%1").arg(i));
    expected += QStringList { "Text2", "List1", "Text3", "File1", "Text4", "File2", "Check2", "Text5", "Check3",
                              "Text1", "Text6", "Check4" };
    // The group of style buttons is one stop, at its chosen button, as in any dialog.
    QCOMPARE(visited, expected);
}

void MainWindowTest::menus()
{
    // Every menu and entry, top to bottom, by name and caption: nothing else may stand in them, not
    // even a separator (it would show here as an entry without a name).
    auto* window = qobject_cast<QMainWindow*>(m_session->window());
    QStringList shown;
    QList<QAction*> actions;
    // Each top-level action is listed as its menu's object name and caption, and its entries are
    // indented four spaces below it.
    for (QAction* top : window->menuBar()->actions()) {
        QMenu* menu = top->menu();
        actions.append(top);
        // A top-level action without a menu would show as ": " followed by its caption.
        shown.append((menu ? menu->objectName() : QString()) + ": " + top->text());
        const QList<QAction*> entries = menu ? menu->actions() : QList<QAction*>();
        for (QAction* entry : entries) {
            actions.append(entry);
            shown.append("    " + entry->objectName() + ": " + entry->text());
            // Entries may not open submenus of their own.
            QVERIFY2(!entry->menu(), qPrintable(entry->text()));
        }
    }
    // The ampersand marks each access key: Q opens Quake2, and r opens Tovrin.
    const QStringList expected { "mnu_q2: &Quake2", "    mnu_q2_run: &Run", "mnu_tovrin: Tov&rin",
                                 "    mnu_tovrin_author: &Author(s)", "    mnu_tovrin_quit: &Quit" };
    QCOMPARE(shown, expected);

    // Only the access keys reach them from the keyboard.
    for (QAction* action : actions) {
        const QByteArray what = action->text().toUtf8();
        QVERIFY2(!action->isSeparator(), what);
        // No shortcut may be bound, so the access keys are the only keyboard path to an entry.
        QVERIFY2(action->shortcuts().isEmpty(), what);
        QVERIFY2(!action->isCheckable(), what);
        QVERIFY2(action->isEnabled(), what);
        QVERIFY2(action->isVisible(), what);
    }
}

void MainWindowTest::accessKeys_data()
{
    QTest::addColumn<int>("menuKey");
    QTest::addColumn<QString>("menuName");
    QTest::addColumn<int>("entryKey");
    QTest::addColumn<QString>("entryName");
    // Alt+Q opens the Quake2 menu, then R chooses Run; the Tovrin menu opens with Alt+R.
    QTest::newRow("Q, R: Run") << int(Qt::Key_Q) << "mnu_q2" << int(Qt::Key_R) << "mnu_q2_run";
    QTest::newRow("r, A: Author(s)") << int(Qt::Key_R) << "mnu_tovrin" << int(Qt::Key_A) << "mnu_tovrin_author";
    QTest::newRow("r, Q: Quit") << int(Qt::Key_R) << "mnu_tovrin" << int(Qt::Key_Q) << "mnu_tovrin_quit";
}

void MainWindowTest::accessKeys()
{
    QFETCH(int, menuKey);
    QFETCH(QString, menuName);
    QFETCH(int, entryKey);
    QFETCH(QString, entryName);

    auto* entry = m_session->window()->findChild<QAction*>(entryName);
    QVERIFY(entry);
    int chosen = 0;
    // The counter lets the test tell that the key chose the entry exactly once.
    connect(entry, &QAction::triggered, this, [&] { ++chosen; });

    // The popup may open only after events are processed, so QTRY_VERIFY keeps polling for it.
    QTest::keyClick(m_session->window(), Qt::Key(menuKey), Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    // The open popup is the menu itself, so its object name identifies which menu the access key
    // opened.
    QCOMPARE(QApplication::activePopupWidget()->objectName(), menuName);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key(entryKey));
    QCOMPARE(chosen, 1);
    // Choosing an entry must close the menu.
    QTRY_VERIFY(!QApplication::activePopupWidget());

    // The entry did its work: the game started, the credits opened, or the program ended; and
    // nothing else. A game runs on its own and writes later, but it is under way once the entry's
    // handler returns: when none runs any more, every game the entry started has been counted.
    Form1& form = m_session->form();
    const bool runs = entryName == "mnu_q2_run";
    if (runs)
        QVERIFY(!m_fixture->waitForRecord().isEmpty());
    // Waiting until no game runs is what makes the start count below final.
    QVERIFY(m_fixture->waitUntilNoGameRuns());
    QCOMPARE(m_fixture->starts(), runs ? 1 : 0);
    // Form2 may be null when the credits were never opened; the && skips the window check then.
    QCOMPARE(form.Form2 && form.Form2->window()->isVisible(), entryName == "mnu_tovrin_author");
    // Only Quit may end the program, and only once.
    QCOMPARE(m_session->programEnds().size(), size_t(entryName == "mnu_tovrin_quit" ? 1 : 0));
}

// QTEST_MAIN supplies main, which creates the application and runs every slot; the moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
