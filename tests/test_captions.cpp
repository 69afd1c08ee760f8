// Every caption of both windows is whole: measured in the face and style the program really uses,
// each caption fits the room its control leaves for it beside the indicator, each frame writes its
// caption into its top line with its controls below that line, and each credits line fits its box.
// A change of face, style, indicator or caption that cuts a word fails here.
#include "support/LauncherTestCase.h"

#include "credits/Form2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QtMath>

#include <algorithm>
#include <optional>

class CaptionsTest : public LauncherTestCase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void captionFitsItsControl_data();
    void captionFitsItsControl();
    void everyCaptionIsMeasured();
    void frameCaptionStandsInItsTopLine_data();
    void frameCaptionStandsInItsTopLine();
    void creditsLineFitsItsBox_data();
    void creditsLineFitsItsBox();
    void creditsTextNeedsNoHorizontalScrollBar();
    void faceHasTheClassicDialogSize();
    void windowsAndMenusShareOneFace();

private:
    QPlainTextEdit* openCredits();
};

namespace {

int captionWidth(const QWidget* control, const QString& caption)
{
    return QFontMetrics(control->font()).size(Qt::TextShowMnemonic, caption).width();
}

// A frame drawn alone, without the controls inside it, on the window's background.
class FramePicture {
public:
    explicit FramePicture(QWidget* frame)
        : m_image(frame->size(), QImage::Format_RGB32)
        , m_background(frame->palette().color(QPalette::Window).rgb())
    {
        m_image.fill(m_background);
        frame->render(&m_image, QPoint(), QRegion(), QWidget::RenderFlags());
    }

    bool ink(int x, int y) const { return m_image.pixel(x, y) != m_background; }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

    // The first and last row of the top line, found where no caption stands: near the right border.
    std::optional<std::pair<int, int>> topLine() const
    {
        const int x = width() - 4;
        int y = 0;
        while (y < height() && !ink(x, y))
            ++y;
        if (y == height())
            return std::nullopt;
        const int first = y;
        while (y < height() && ink(x, y))
            ++y;
        return std::make_pair(first, y - 1);
    }

    // The inner edges of the left, right and bottom lines, seen from the middle of the frame.
    int innerLeft() const { return runFrom(0, height() / 2, 1, 0); }
    int innerRight() const { return runFrom(width() - 1, height() / 2, -1, 0); }
    int innerBottom() const { return runFrom(width() / 2, height() - 1, 0, -1); }

    // The columns that hold ink in the rows above the top line: the upper half of the caption.
    std::optional<std::pair<int, int>> captionColumns(int lineTop) const
    {
        std::optional<std::pair<int, int>> span;
        for (int x = innerLeft(); x < innerRight(); ++x) {
            for (int y = 0; y < lineTop; ++y) {
                if (ink(x, y)) {
                    span = std::make_pair(span ? span->first : x, x);
                    break;
                }
            }
        }
        return span;
    }

    bool inkInRows(int left, int right, int top, int bottom) const
    {
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                if (ink(x, y))
                    return true;
            }
        }
        return false;
    }

private:
    // The first position without ink, walking in from an edge across its line.
    int runFrom(int x, int y, int dx, int dy) const
    {
        while (x >= 0 && y >= 0 && x < width() && y < height() && ink(x, y)) {
            x += dx;
            y += dy;
        }
        return dx != 0 ? x : y;
    }

    QImage m_image;
    QRgb m_background;
};

// The room a control leaves for its caption, as its style lays it out.
int captionRoom(QWidget* control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool optionButton = qobject_cast<QRadioButton*>(button) != nullptr;
        const QRect text = button->style()->subElementRect(
            optionButton ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
        return text.width();
    }
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->contentsRect().width() - 2 * label->margin() - std::max(label->indent(), 0);
    // A frame: from where its caption begins to its right line.
    const FramePicture picture(control);
    const auto line = picture.topLine();
    const auto caption = line ? picture.captionColumns(line->first) : std::nullopt;
    return caption ? picture.innerRight() - caption->first : 0;
}

// Every control of the main window that shows a caption.
QStringList captionedControls()
{
    QStringList names { "Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                        "Check2", "Check3", "Check4", "Option1_0", "Option1_1", "Option1_2",
                        "Frame1", "Frame2", "Frame3" };
    for (int index = 0; index < 16; ++index)
        names.append(QStringLiteral("Check1_%1").arg(index));
    return names;
}

QString captionOf(QWidget* control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        return frame->title();
    return {};
}

} // namespace

void CaptionsTest::init()
{
    QVERIFY(open());
}

void CaptionsTest::cleanup()
{
    QVERIFY(close());
}

QPlainTextEdit* CaptionsTest::openCredits()
{
    m_session->form().mnu_tovrin_author_Click();
    QWidget* credits = m_session->form().Form2->window();
    if (!QTest::qWaitForWindowExposed(credits))
        return nullptr;
    return credits->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
}

void CaptionsTest::captionFitsItsControl_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : captionedControls())
        QTest::newRow(qPrintable(name)) << name;
}

void CaptionsTest::captionFitsItsControl()
{
    QFETCH(QString, name);
    QWidget* control = m_session->find(name);
    QVERIFY2(control, qPrintable(name));
    const QString caption = captionOf(control);
    QVERIFY(!caption.isEmpty());

    const int needed = captionWidth(control, caption);
    const int room = captionRoom(control);
    QVERIFY2(needed <= room, qPrintable(QStringLiteral("\"%1\" needs %2 pixels, has %3").arg(caption).arg(needed).arg(room)));
}

void CaptionsTest::everyCaptionIsMeasured()
{
    QStringList shown;
    for (QWidget* control : m_session->window()->findChildren<QWidget*>()) {
        if (!control->objectName().isEmpty() && !captionOf(control).isEmpty())
            shown.append(control->objectName());
    }
    QStringList measured = captionedControls();
    shown.sort();
    measured.sort();
    QCOMPARE(shown, measured);
}

void CaptionsTest::frameCaptionStandsInItsTopLine_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : { "Frame1", "Frame2", "Frame3" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void CaptionsTest::frameCaptionStandsInItsTopLine()
{
    QFETCH(QString, name);
    auto* frame = m_session->find<QGroupBox>(name);
    QVERIFY2(frame, qPrintable(name));
    const FramePicture picture(frame);

    const auto line = picture.topLine();
    QVERIFY(line);
    const auto [lineTop, lineBottom] = *line;
    const auto caption = picture.captionColumns(lineTop);
    QVERIFY2(caption, "no caption above the top line");
    const auto [captionLeft, captionRight] = *caption;

    // The line runs through the caption's height: letters reach above and below it.
    QVERIFY(picture.inkInRows(captionLeft, captionRight, lineBottom + 1, frame->fontMetrics().height() - 1));
    // It breaks off for the caption, which so stays readable, and goes on both sides of it.
    int clear = 0;
    for (int x = captionLeft; x <= captionRight; ++x)
        clear += picture.ink(x, lineTop) ? 0 : 1;
    QVERIFY2(clear > 0, "the line crosses the caption");
    QVERIFY(picture.ink(captionLeft - 4, lineTop));
    QVERIFY(picture.ink(captionRight + 4, lineTop));
    QVERIFY(captionRight < picture.innerRight() - 2);

    // The controls inside, the first of them at 16 pixels, stand inside the box, clear of its lines.
    const QRect inside(QPoint(picture.innerLeft(), lineBottom + 1), QPoint(picture.innerRight() - 1, picture.innerBottom() - 1));
    const QList<QWidget*> controls = frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QVERIFY(!controls.isEmpty());
    int firstTop = frame->height();
    for (QWidget* control : controls) {
        QVERIFY2(inside.contains(control->geometry()), qPrintable(control->objectName()));
        firstTop = std::min(firstTop, control->y());
    }
    QCOMPARE(firstTop, 16);
}

void CaptionsTest::creditsLineFitsItsBox_data()
{
    QTest::addColumn<QString>("line");
    const QStringList lines = Form2::creditsText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (const QString& line : lines)
        QTest::newRow(qPrintable(line)) << line;
}

void CaptionsTest::creditsLineFitsItsBox()
{
    QFETCH(QString, line);
    QPlainTextEdit* text = openCredits();
    QVERIFY(text);
    const int room = text->viewport()->width() - 2 * qCeil(text->document()->documentMargin());
    const int needed = QFontMetrics(text->font()).horizontalAdvance(line);
    QVERIFY2(needed <= room, qPrintable(QStringLiteral("needs %1 pixels, has %2").arg(needed).arg(room)));
}

void CaptionsTest::creditsTextNeedsNoHorizontalScrollBar()
{
    QPlainTextEdit* text = openCredits();
    QVERIFY(text);
    QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
    QVERIFY(!text->horizontalScrollBar()->isVisible());
}

void CaptionsTest::faceHasTheClassicDialogSize()
{
    // The classic 8-point dialog face: capitals of 8 pixels, lines of about 13.
    const QFontMetrics metrics(m_session->find("Label1")->font());
    QVERIFY2(metrics.capHeight() >= 7 && metrics.capHeight() <= 9, qPrintable(QString::number(metrics.capHeight())));
    QVERIFY2(metrics.lineSpacing() >= 12 && metrics.lineSpacing() <= 14, qPrintable(QString::number(metrics.lineSpacing())));
}

void CaptionsTest::windowsAndMenusShareOneFace()
{
    const QFont face = m_session->find("Label1")->font();
    QCOMPARE(QApplication::font(), face);
    QCOMPARE(m_session->window()->font(), face);

    auto* window = qobject_cast<QMainWindow*>(m_session->window());
    QVERIFY(window);
    QCOMPARE(window->menuBar()->font(), face);
    const QList<QMenu*> menus = window->findChildren<QMenu*>();
    QVERIFY(!menus.isEmpty());
    for (QMenu* menu : menus)
        QCOMPARE(menu->font(), face);

    QPlainTextEdit* credits = openCredits();
    QVERIFY(credits);
    QCOMPARE(credits->window()->font(), face);
    QCOMPARE(credits->font(), face);
}

QTEST_MAIN(CaptionsTest)
#include "test_captions.moc"
