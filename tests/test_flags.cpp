// The deathmatch flags as a user sets them: every toggle of a flag box rewrites the locked
// "+set dmflags" fragment from all sixteen boxes.
#include "support/ButtonMoves.h"
#include "support/LauncherTestCase.h"

#include "toolkit/runtime/RuntimeError.h"
#include "toolkit/controls/CheckBox.h"
#include "toolkit/controls/TextBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

namespace {

using BoxValues = QList<int>;

enum class Toggle { Mouse, Space };

// The boxes as the window starts: 4, 8, 10, 14 and 15 checked.
BoxValues startValues()
{
    BoxValues values(16, 0);
    for (const int checked : { 4, 8, 10, 14, 15 })
        values[checked] = 1;
    return values;
}

BoxValues allValues(int value) { return BoxValues(16, value); }

BoxValues withValue(BoxValues values, int box, int value)
{
    values[box] = value;
    return values;
}

} // namespace

Q_DECLARE_METATYPE(Toggle)

class FlagsTest : public LauncherTestCase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fragmentFollowsEveryToggle_data();
    void fragmentFollowsEveryToggle();
    void fragmentAgreesWithTheBoxesFromTheStart_data();
    void fragmentAgreesWithTheBoxesFromTheStart();
    void fragmentRefusesEveryEdit();
    void boxRefusesAValueItCannotShow();

private:
    QCheckBox* flagBox(int index) const { return m_session->find<QCheckBox>(QStringLiteral("Check1_%1").arg(index)); }

};

void FlagsTest::init()
{
    QVERIFY(open());
}

void FlagsTest::cleanup()
{
    // Nothing here may ever report an error to the user.
    QVERIFY(close());
}

void FlagsTest::fragmentFollowsEveryToggle_data()
{
    QTest::addColumn<BoxValues>("before"); // assigned to the boxes through the program's controls
    QTest::addColumn<int>("toggled");      // the box the user then toggles
    QTest::addColumn<Toggle>("gesture");
    QTest::addColumn<QString>("fragment");

    const auto addRow = [](const char* name, const BoxValues& before, int toggled, const QString& fragment) {
        QTest::addRow("%s, by mouse", name) << before << toggled << Toggle::Mouse << fragment;
        QTest::addRow("%s, by Space", name) << before << toggled << Toggle::Space << fragment;
    };
    addRow("none set", withValue(allValues(0), 9, 1), 9, "+set dmflags 0");
    addRow("only box 0", allValues(0), 0, "+set dmflags 1");
    addRow("only box 15", allValues(0), 15, "+set dmflags 32768");
    addRow("all sixteen", withValue(allValues(1), 7, 0), 7, "+set dmflags 65535");
    // The box toggled is not the one that changes the sum: every box is read on every toggle.
    addRow("the start set", withValue(startValues(), 0, 1), 0, "+set dmflags 50448");
    addRow("a greyed box counts as checked", withValue(startValues(), 3, 2), 0, "+set dmflags 50457");
    // A user's toggle never leaves a box greyed: it checks it.
    addRow("a greyed box toggled", withValue(startValues(), 3, 2), 3, "+set dmflags 50456");
}

void FlagsTest::fragmentFollowsEveryToggle()
{
    QFETCH(BoxValues, before);
    QFETCH(int, toggled);
    QFETCH(Toggle, gesture);
    QFETCH(QString, fragment);

    Form1& form = m_session->form();
    for (int i = 0; i < 16; ++i)
        form.Check1[i]->setValue(before[i]);

    QCheckBox* box = flagBox(toggled);
    if (gesture == Toggle::Mouse) {
        clickIndicator(box);
    } else {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
    }

    QCOMPARE(form.Check1[toggled]->Value(), before[toggled] == 1 ? 0 : 1);
    QCOMPARE(form.Text2->Text(), fragment);
    QCOMPARE(m_session->find<QLineEdit>("Text2")->text(), fragment);
}

void FlagsTest::fragmentAgreesWithTheBoxesFromTheStart_data()
{
    // With a directory argument the window loads before it is shown, to apply the argument.
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no argument") << QStringList();
    QTest::newRow("a game directory") << QStringList { GameFixture::gameDirectory() };
}

void FlagsTest::fragmentAgreesWithTheBoxesFromTheStart()
{
    QFETCH(QStringList, arguments);
    m_session.reset();
    m_session = std::make_unique<LauncherSession>(arguments);

    Form1& form = m_session->form();
    for (int i = 0; i < 16; ++i)
        QCOMPARE(form.Check1[i]->Value(), startValues()[i]);
    QCOMPARE(m_session->find<QLineEdit>("Text2")->text(), QString("+set dmflags 50448"));
    // A game started before any box is touched gets the flags the boxes show.
    QVERIFY2(form.GenerateFlags().contains("+set dmflags 50448"), qPrintable(form.GenerateFlags()));
}

void FlagsTest::fragmentRefusesEveryEdit()
{
    auto* fragment = m_session->find<QLineEdit>("Text2");
    const QString before = fragment->text();
    QGuiApplication::clipboard()->setText("+set dmflags 1");

    QTest::mouseClick(fragment, Qt::LeftButton);
    QTest::keyClick(fragment, Qt::Key_End);
    QTest::keyClick(fragment, Qt::Key_Backspace);
    QTest::keyClick(fragment, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(fragment, Qt::Key_Delete);
    QTest::keyClick(fragment, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(fragment, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(fragment, "9");

    QCOMPARE(fragment->text(), before);
    QCOMPARE(m_session->form().Text2->Text(), before);
}

void FlagsTest::boxRefusesAValueItCannotShow()
{
    toolkit::CheckBox* box = m_session->form().Check1[4];
    try {
        box->setValue(3);
        QFAIL("a value of 3 was taken");
    } catch (const toolkit::RuntimeError& error) {
        QCOMPARE(error.number(), 380);
    }
    QCOMPARE(box->Value(), 1);
}

QTEST_MAIN(FlagsTest)
#include "test_flags.moc"
