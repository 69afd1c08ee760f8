// The credits window, as a user meets it: "Tov&rin" -> "&Author(s)" opens it beside the main
// window, one at a time; closing it leaves the program running, and choosing the entry again
// builds it anew.
#include "support/LauncherTestCase.h"

#include "credits/Form2.h"
#include "toolkit/controls/Image.h"
#include "toolkit/controls/MultiLineTextBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>

class CreditsTest : public LauncherTestCase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowIsAFixedDialog();
    void logoLiesUnderTheTextAndIsCutOff();
    void textHoldsNineLinesEachEndingInABreak();
    void eachCreditLineIsOneLineOnTheScreen_data();
    void eachCreditLineIsOneLineOnTheScreen();
    void textIsOnButtonFacesWithTheArrowPointer();
    void textRefusesEveryEdit_data();
    void textRefusesEveryEdit();

    void authorsEntryIsReachedFromTheKeyboard();
    void choosingAgainKeepsOneWindow();
    void closingAndChoosingAgainBuildsItAnew_data();
    void closingAndChoosingAgainBuildsItAnew();
    void closedWindowLeavesNoControlsBehind();
    void mainWindowStaysUsableBesideIt();
    void goingWithTheMainWindow();

private:
    bool chooseAuthors();
    bool activate(QWidget* window);
    QWidget* credits() const;
    QPlainTextEdit* creditsText() const;

};

namespace {

constexpr QSize clientSize(605, 478);
constexpr QPoint logoPosition(184, 0);
constexpr int textBoxWidth = 249;

// Every top-level widget named "Form2", shown or not: a window left behind would be a second.
QList<QWidget*> creditsWindows()
{
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("Form2"))
            found.append(widget);
    }
    return found;
}

QStringList linesOf(const QString& text) { return text.split(QStringLiteral("\r\n")); }

} // namespace

void CreditsTest::init()
{
    QVERIFY(open());
}

void CreditsTest::cleanup()
{
    // Nothing here may ever report an error to the user.
    QVERIFY(close());
}

bool CreditsTest::activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// As a user does it: into the main window, Alt+R opens "Tov&rin" and A chooses "&Author(s)".
// The keys go to the main window's QWindow, where Qt hands them to the open menu as it does for
// a real keyboard; the widget overload of keyClick would deliver them past the menu.
bool CreditsTest::chooseAuthors()
{
    QWidget* main = m_session->window();
    if (!activate(main))
        return false;
    QTest::keyClick(main->windowHandle(), Qt::Key_R, Qt::AltModifier);
    QTest::keyClick(main->windowHandle(), Qt::Key_A);
    return QTest::qWaitFor([this] { return credits() && credits()->isVisible(); });
}

QWidget* CreditsTest::credits() const
{
    return m_session->form().Form2 ? m_session->form().Form2->window() : nullptr;
}

QPlainTextEdit* CreditsTest::creditsText() const { return credits()->findChild<QPlainTextEdit*>("Text1"); }

void CreditsTest::windowIsAFixedDialog()
{
    QVERIFY(chooseAuthors());
    QWidget* window = credits();

    QCOMPARE(window->windowTitle(), QStringLiteral("Authorinfo"));
    // A tool window stays off the task bar; the customised hints leave the close box alone.
    QCOMPARE(window->windowType(), Qt::Tool);
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->windowModality(), Qt::NonModal);

    QCOMPARE(window->size(), clientSize);
    window->resize(800, 600);
    QCOMPARE(window->size(), clientSize);
    QCOMPARE(window->minimumSize(), clientSize);
    QCOMPARE(window->maximumSize(), clientSize);

    QVERIFY(!window->findChild<QMenuBar*>());
    QVERIFY(window->windowIcon().isNull());
}

void CreditsTest::logoLiesUnderTheTextAndIsCutOff()
{
    QVERIFY(chooseAuthors());
    QWidget* window = credits();
    QWidget* text = creditsText();
    QWidget* logo = window->findChild<QWidget*>("Image1");
    QVERIFY(logo);

    QCOMPARE(text->geometry(), QRect(0, 0, textBoxWidth, 473));
    QCOMPARE(logo->geometry(), QRect(logoPosition, QSize(480, 480)));
    QCOMPARE(logo->cursor().shape(), Qt::ArrowCursor);

    // Beside the text box the window shows the logo pixel for pixel, at its own size, up to the
    // window's right and bottom edges: the last 59 columns and 2 rows of it are cut off.
    const QImage picture = QImage(":/logo.bmp").convertToFormat(QImage::Format_RGB32);
    const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), clientSize);
    const QRect besideText(textBoxWidth, 0, clientSize.width() - textBoxWidth, clientSize.height());
    QCOMPARE(shown.copy(besideText), picture.copy(besideText.translated(-logoPosition)));

    // Where the two overlap the text box is on top: its first 65 columns of the logo are hidden.
    const QRect overlap(logoPosition.x(), 200, textBoxWidth - 1 - logoPosition.x(), 100);
    const QColor buttonFace = window->palette().color(QPalette::Button);
    QCOMPARE(shown.pixelColor(overlap.center()), buttonFace);
    QVERIFY(shown.copy(overlap) != picture.copy(overlap.translated(-logoPosition)));
}

void CreditsTest::textHoldsNineLinesEachEndingInABreak()
{
    QVERIFY(chooseAuthors());
    const QString text = m_session->form().Form2->Text1->Text();

    QCOMPARE(text, Form2::creditsText());
    QVERIFY(text.endsWith(QStringLiteral("\r\n")));
    QCOMPARE(text.count(QStringLiteral("\r\n")), 9);
    QCOMPARE(text.count(QLatin1Char('\r')), 9);
    QCOMPARE(text.count(QLatin1Char('\n')), 9);
}

void CreditsTest::eachCreditLineIsOneLineOnTheScreen_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("pattern");

    const auto exactly = [](const char* text) { return QRegularExpression::escape(QString::fromLatin1(text)); };
    // Addresses only under the domains reserved for examples.
    const QString reservedHost = QStringLiteral(R"(([a-z0-9-]+\.)*example\.(org|com|net))");

    QTest::newRow("original author") << 0 << exactly("Original Author:");
    QTest::newRow("developers") << 1 << exactly("The Tovrin developers");
    QTest::newRow("their part") << 2 << exactly("Basic design and sources, idea");
    QTest::newRow("homepage") << 3 << QStringLiteral("Homepage: https?://%1(/\\S*)?").arg(reservedHost);
    QTest::newRow("clanpage") << 4 << QStringLiteral("Clanpage: https?://%1(/\\S*)?").arg(reservedHost);
    QTest::newRow("email") << 5 << QStringLiteral("Email: [A-Za-z0-9._-]+@%1").arg(reservedHost);
    QTest::newRow("empty") << 6 << QString();
    QTest::newRow("additional authors") << 7 << exactly("Additional Authors:");
    QTest::newRow("invitation") << 8 << exactly(".-= Write here, who you are and what you did. =-.");
}

void CreditsTest::eachCreditLineIsOneLineOnTheScreen()
{
    QFETCH(int, line);
    QFETCH(QString, pattern);

    QVERIFY(chooseAuthors());
    const QString written = linesOf(m_session->form().Form2->Text1->Text()).value(line);
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(written).hasMatch(),
             qPrintable(written));

    // On the screen: its own block, laid out on one line even where it is wider than the box.
    const QTextDocument* document = creditsText()->document();
    QCOMPARE(document->blockCount(), 10); // the last break opens an empty tenth line
    const QTextBlock block = document->findBlockByNumber(line);
    QCOMPARE(block.text(), written);
    QCOMPARE(block.layout()->lineCount(), 1);
}

void CreditsTest::textIsOnButtonFacesWithTheArrowPointer()
{
    QVERIFY(chooseAuthors());
    QPlainTextEdit* text = creditsText();
    QWidget* viewport = text->viewport();

    // Right of the first line the box shows its background.
    const QImage shown = viewport->grab().toImage();
    QCOMPARE(shown.pixelColor(viewport->width() - 20, 5), credits()->palette().color(QPalette::Button));

    QTest::mouseMove(viewport, QPoint(40, 10));
    QTest::mouseMove(viewport, QPoint(60, 40));
    QCOMPARE(viewport->cursor().shape(), Qt::ArrowCursor);

    // It is the window's first and only stop.
    QVERIFY(QTest::qWaitForWindowActive(credits()));
    QCOMPARE(QApplication::focusWidget(), text);
}

void CreditsTest::textRefusesEveryEdit_data()
{
    QTest::addColumn<QTestEventList>("keys");

    QTestEventList typing;
    typing.addKeyClicks(QStringLiteral("Me, of course"));
    QTest::newRow("typing") << typing;

    QTestEventList backspace;
    backspace.addKeyClick(Qt::Key_End, Qt::ControlModifier);
    backspace.addKeyClick(Qt::Key_Backspace);
    backspace.addKeyClick(Qt::Key_Backspace);
    QTest::newRow("backspace at the end") << backspace;

    QTestEventList deletion;
    deletion.addKeyClick(Qt::Key_Home, Qt::ControlModifier);
    deletion.addKeyClick(Qt::Key_Delete);
    QTest::newRow("delete at the start") << deletion;

    QTestEventList enter;
    enter.addKeyClick(Qt::Key_Return);
    QTest::newRow("enter") << enter;

    QTestEventList paste;
    paste.addKeyClick(Qt::Key_V, Qt::ControlModifier);
    QTest::newRow("paste") << paste;

    QTestEventList cut;
    cut.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    cut.addKeyClick(Qt::Key_X, Qt::ControlModifier);
    QTest::newRow("select all and cut") << cut;
}

void CreditsTest::textRefusesEveryEdit()
{
    QFETCH(QTestEventList, keys);

    QVERIFY(chooseAuthors());
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QPlainTextEdit* text = creditsText();
    QCOMPARE(QApplication::focusWidget(), text);

    keys.simulate(text);

    QCOMPARE(m_session->form().Form2->Text1->Text(), Form2::creditsText());
}

void CreditsTest::authorsEntryIsReachedFromTheKeyboard()
{
    QWidget* main = m_session->window();

    QTest::keyClick(main->windowHandle(), Qt::Key_R, Qt::AltModifier);
    QVERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("mnu_tovrin"));

    QTest::keyClick(main->windowHandle(), Qt::Key_A);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(credits());
    QVERIFY(credits()->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(credits()));
    QCOMPARE(creditsWindows().size(), 1);
}

void CreditsTest::choosingAgainKeepsOneWindow()
{
    QVERIFY(chooseAuthors());
    const QPointer<QWidget> first = credits();

    QVERIFY(chooseAuthors());

    // The entry brings the open window back to the front instead of building a second one.
    QCOMPARE(creditsWindows(), QList<QWidget*> { first });
    QVERIFY(first->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(first));
    QVERIFY(!QApplication::activeModalWidget());
}

void CreditsTest::closingAndChoosingAgainBuildsItAnew_data()
{
    QTest::addColumn<bool>("atOnce");

    QTest::newRow("chosen later") << false;
    // Qt deletes a closed window only when its event loop next turns, and keys typed ahead can
    // choose the entry before that. The keyboard in a test lets the loop turn, so this row
    // chooses the entry itself.
    QTest::newRow("chosen at once") << true;
}

void CreditsTest::closingAndChoosingAgainBuildsItAnew()
{
    QFETCH(bool, atOnce);

    QVERIFY(chooseAuthors());
    const QPointer<QWidget> first = credits();
    // Whatever became of the first window's text, the next one starts from the whole text.
    m_session->form().Form2->Text1->setText(QString());
    QVERIFY(activate(m_session->window()));

    QVERIFY(first->close());
    QVERIFY(!first->isVisible());
    QVERIFY(m_session->programEnds().empty());
    QVERIFY(m_session->window()->isVisible());

    if (atOnce)
        m_session->find<QAction>("mnu_tovrin_author")->trigger();
    else
        QVERIFY(chooseAuthors());
    QTRY_VERIFY(first.isNull());

    QCOMPARE(creditsWindows().size(), 1);
    QVERIFY(credits()->isVisible());
    QCOMPARE(m_session->form().Form2->Text1->Text(), Form2::creditsText());
    QCOMPARE(creditsText()->toPlainText(), Form2::creditsText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QVERIFY(m_session->programEnds().empty());
}

void CreditsTest::closedWindowLeavesNoControlsBehind()
{
    QVERIFY(chooseAuthors());
    const QPointer<QWidget> first = credits();
    const Form2& form = *m_session->form().Form2;

    QVERIFY(first->close());
    QTRY_VERIFY(first.isNull());
    // Nothing of the closed window can still be reached through the form.
    QVERIFY(!form.Text1);
    QVERIFY(!form.Image1);

    QVERIFY(chooseAuthors());
    QCOMPARE(form.Text1->widget()->window(), credits());
    QCOMPARE(form.Image1->widget()->window(), credits());
    QCOMPARE(form.Text1->Text(), Form2::creditsText());
}

void CreditsTest::mainWindowStaysUsableBesideIt()
{
    QVERIFY(chooseAuthors());
    QWidget* main = m_session->window();
    QVERIFY(activate(main)); // the user clicks into the main window

    auto* players = m_session->find<QLineEdit>("Text6");
    players->setFocus();
    QTest::keyClick(players, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(players, QStringLiteral("99"));
    QCOMPARE(players->text(), QStringLiteral("64"));

    auto* flags = m_session->find<QLineEdit>("Text2");
    const QString flagsBefore = flags->text();
    QWidget* flagBox = m_session->find("Check1_0");
    flagBox->setFocus();
    QTest::keyClick(flagBox, Qt::Key_Space);
    QVERIFY(flags->text() != flagsBefore);

    QVERIFY(credits()->isVisible());
    QVERIFY(activate(credits())); // and back into the credits window
    QCOMPARE(creditsWindows().size(), 1);
}

void CreditsTest::goingWithTheMainWindow()
{
    QVERIFY(chooseAuthors());
    const QPointer<QWidget> window = credits();

    m_session.reset();

    QVERIFY(window.isNull());
    QVERIFY(creditsWindows().isEmpty());
}

QTEST_MAIN(CreditsTest)
#include "test_credits.moc"
