// The maximum-players box as a user edits it: every edit that leaves the number above 64 or below
// 1 is replaced at once, and every other text stays exactly as it was made.
#include "support/LauncherTestCase.h"

#include "toolkit/controls/TextBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

class MaxPlayersTest : public LauncherTestCase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typedKeyByKey_data();
    void typedKeyByKey();
    void pastedWhole_data();
    void pastedWhole();
    void backspacingFromTheEnd();
    void deletingTheSelection_data();
    void deletingTheSelection();
    void assignedByTheProgram_data();
    void assignedByTheProgram();

private:
    // Clicks into the box and selects all of it, as a user does before replacing the text.
    QLineEdit* selectAllOfTheBox();

};

void MaxPlayersTest::init()
{
    QVERIFY(open());
}

void MaxPlayersTest::cleanup()
{
    // Nothing here may ever report an error to the user.
    QVERIFY(close());
}

QLineEdit* MaxPlayersTest::selectAllOfTheBox()
{
    auto* box = m_session->find<QLineEdit>("Text6");
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    return box;
}

void MaxPlayersTest::typedKeyByKey_data()
{
    // Each keystroke is an edit of its own, so a correction happens as soon as the text so far
    // is out of range, and the next keystroke continues after the corrected text.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shownAfterEachKey");

    QTest::newRow("65") << "65" << QStringList { "6", "64" };
    QTest::newRow("100") << "100" << QStringList { "1", "10", "64" };
    QTest::newRow("64.5") << "64.5" << QStringList { "6", "64", "64.", "64" };
    QTest::newRow("64 is kept") << "64" << QStringList { "6", "64" };
    QTest::newRow("1 is kept") << "1" << QStringList { "1" };
    QTest::newRow("0") << "0" << QStringList { "1" };
    QTest::newRow("0.5: the 0 is already 1") << "0.5" << QStringList { "1", "1.", "1.5" };
    QTest::newRow("-5: the minus is already 1") << "-5" << QStringList { "1", "15" };
    QTest::newRow("abc: the a is already 1") << "abc" << QStringList { "1", "1b", "1bc" };
    QTest::newRow("1.5 is kept") << "1.5" << QStringList { "1", "1.", "1.5" };
    QTest::newRow("12abc is kept") << "12abc" << QStringList { "1", "12", "12a", "12ab", "12abc" };
}

void MaxPlayersTest::typedKeyByKey()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, shownAfterEachKey);

    QLineEdit* box = selectAllOfTheBox();
    QStringList shown;
    for (const QChar key : typed) {
        QTest::keyClicks(box, QString(key));
        shown.append(box->text());
    }
    QCOMPARE(shown, shownAfterEachKey);
    QCOMPARE(m_session->form().Text6->Text(), shownAfterEachKey.last());
}

void MaxPlayersTest::pastedWhole_data()
{
    // A paste is one edit: only the whole text is judged.
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");

    QTest::newRow("65") << "65" << "64";
    QTest::newRow("100") << "100" << "64";
    QTest::newRow("64.5") << "64.5" << "64";
    QTest::newRow("64 is kept") << "64" << "64";
    QTest::newRow("64.0 is kept, as typed") << "64.0" << "64.0";
    QTest::newRow("1 is kept") << "1" << "1";
    QTest::newRow("0.5") << "0.5" << "1";
    QTest::newRow("0") << "0" << "1";
    QTest::newRow("-5") << "-5" << "1";
    QTest::newRow("abc") << "abc" << "1";
    QTest::newRow("1.5 is kept") << "1.5" << "1.5";
    QTest::newRow("12abc is kept") << "12abc" << "12abc";
    QTest::newRow("blanks are kept") << " 32 " << " 32 ";
    QTest::newRow("a hexadecimal 65") << "&H41" << "64";
}

void MaxPlayersTest::pastedWhole()
{
    QFETCH(QString, pasted);
    QFETCH(QString, shown);

    QGuiApplication::clipboard()->setText(pasted);
    QLineEdit* box = selectAllOfTheBox();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), shown);
    QCOMPARE(m_session->form().Text6->Text(), shown);
}

void MaxPlayersTest::backspacingFromTheEnd()
{
    auto* box = m_session->find<QLineEdit>("Text6");
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_End);

    QStringList shown;
    for (int stroke = 0; stroke < 3; ++stroke) {
        QTest::keyClick(box, Qt::Key_Backspace);
        shown.append(box->text());
    }
    // "16" loses its 6; the empty text that the next stroke leaves becomes "1" at once, so the
    // box can never be emptied.
    QCOMPARE(shown, QStringList({ "1", "1", "1" }));
}

void MaxPlayersTest::deletingTheSelection_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers();
    QTest::newRow("Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers();
    QTest::newRow("cut") << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void MaxPlayersTest::deletingTheSelection()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    QLineEdit* box = selectAllOfTheBox();
    QTest::keyClick(box, Qt::Key(key), modifiers);
    QCOMPARE(box->text(), QString("1"));
}

void MaxPlayersTest::assignedByTheProgram_data()
{
    QTest::addColumn<QString>("assigned");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("changes"); // the replacement raises one nested change, and no more

    QTest::newRow("65") << "65" << "64" << 2;
    QTest::newRow("0") << "0" << "1" << 2;
    QTest::newRow("empty") << "" << "1" << 2;
    QTest::newRow("in range") << "32" << "32" << 1;
    QTest::newRow("unchanged") << "16" << "16" << 0;
}

void MaxPlayersTest::assignedByTheProgram()
{
    QFETCH(QString, assigned);
    QFETCH(QString, shown);
    QFETCH(int, changes);

    toolkit::TextBox* text6 = m_session->form().Text6;
    int raised = 0;
    const toolkit::Event handler = text6->onChange;
    text6->onChange = [&] {
        ++raised;
        handler();
    };

    text6->setText(assigned);
    // The correction happens inside the assignment: the very next statement sees it.
    QCOMPARE(text6->Text(), shown);
    QCOMPARE(m_session->find<QLineEdit>("Text6")->text(), shown);
    QCOMPARE(raised, changes);
}

QTEST_MAIN(MaxPlayersTest)
#include "test_max_players.moc"
