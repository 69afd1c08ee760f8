// Every caption of both windows is whole: measured in the face and style the program really uses,
// each caption fits the room its control leaves for it beside the indicator, each frame writes its
// caption into its top line with its controls below that line, and each credits line fits its box.
// A change of face, style, indicator or caption that cuts a word fails here, and so does a face
// that a platform theme sets once the window is up. CTest runs this test once more under each
// style and platform theme a desktop may choose (QT_STYLE_OVERRIDE, QT_QPA_PLATFORMTHEME); a run
// whose style or theme is not installed is skipped.
#include "support/LauncherTestCase.h"

#include "credits/Form2.h"
#include "toolkit/controls/CheckBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QtMath>

#include <algorithm>
#include <optional>

class CaptionsTest : public LauncherTestCase {
    Q_OBJECT

private slots:
    void initTestCase();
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
    void faceHoldsWhenTheApplicationFontChanges();
    void checkBoxIndicatorIsABox_data();
    void checkBoxIndicatorIsABox();
    void optionButtonIndicatorIsACircle();
    void messageBoxIsAsWideAsItsTitleNeeds();
    void textBoxShowsItsLineWhole_data();
    void textBoxShowsItsLineWhole();

private:
    // Clicks the logo of a window whose directory holds no game: "Where is it?" comes up.
    std::optional<MessageBoxWatcher::Seen> showWhereIsIt();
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

// Whether the platform theme of that name is installed: Qt goes on without a theme it cannot load.
bool platformThemeInstalled(const QString& theme)
{
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platformthemes"));
    return !plugins.entryList({ QStringLiteral("*%1*").arg(theme) }, QDir::Files).isEmpty();
}

// An indicator as the control draws it: its pixels against the control's background.
class IndicatorPicture {
public:
    explicit IndicatorPicture(QAbstractButton* button)
        : m_image(button->grab().toImage())
    {
        QStyleOptionButton option;
        option.initFrom(button);
        const bool optionButton = qobject_cast<QRadioButton*>(button) != nullptr;
        m_rect = button->style()->subElementRect(
            optionButton ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
        // Above the indicator, the control shows nothing but its background.
        m_background = m_image.pixel(m_rect.center().x(), 0);
    }

    const QRect& rect() const { return m_rect; }
    bool ink(const QPoint& at) const { return m_image.pixel(at) != m_background; }
    // Ink at a point or at one of the next two in the given direction.
    bool inkNear(const QPoint& at, const QPoint& step) const
    {
        return ink(at) || ink(at + step) || ink(at + 2 * step);
    }
    bool cornersDrawn() const
    {
        return ink(m_rect.topLeft()) && ink(m_rect.topRight()) && ink(m_rect.bottomLeft()) && ink(m_rect.bottomRight());
    }
    bool cornersEmpty() const
    {
        return !ink(m_rect.topLeft()) && !ink(m_rect.topRight()) && !ink(m_rect.bottomLeft()) && !ink(m_rect.bottomRight());
    }
    // The inside of the indicator, where a check mark or a dot goes.
    QImage inside() const { return m_image.copy(m_rect.adjusted(3, 3, -3, -3)); }

private:
    QImage m_image;
    QRect m_rect;
    QRgb m_background;
};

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

// Empty when the caption of the named control shows whole, else what is cut.
QString cutCaption(QWidget* window, const QString& name)
{
    QWidget* control = window->findChild<QWidget*>(name);
    if (!control)
        return name + QStringLiteral(" is missing");
    const QString caption = captionOf(control);
    if (caption.isEmpty())
        return name + QStringLiteral(" has no caption");
    const int needed = captionWidth(control, caption);
    const int room = captionRoom(control);
    if (needed > room)
        return QStringLiteral("\"%1\" needs %2 pixels, has %3").arg(caption).arg(needed).arg(room);
    return {};
}

} // namespace

void CaptionsTest::initTestCase()
{
    const QString style = qEnvironmentVariable("QT_STYLE_OVERRIDE");
    if (!style.isEmpty() && QApplication::style()->name().compare(style, Qt::CaseInsensitive) != 0)
        QSKIP(qPrintable(QStringLiteral("the style %1 is not installed").arg(style)));
    const QString theme = qEnvironmentVariable("QT_QPA_PLATFORMTHEME");
    if (!theme.isEmpty() && !platformThemeInstalled(theme))
        QSKIP(qPrintable(QStringLiteral("the platform theme %1 is not installed").arg(theme)));
}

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
    const QString cut = cutCaption(m_session->window(), name);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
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

// A platform theme such as qt6ct sets the application's face once the event loop runs, after the
// window is up, and again when its settings change: Qt delivers that as a change of the
// application font. The designed face comes back everywhere, and no caption is cut.
void CaptionsTest::faceHoldsWhenTheApplicationFontChanges()
{
    const QFont face = QApplication::font();
    QVERIFY(openCredits());
    QFont themeFace(QStringLiteral("DejaVu Sans"));
    themeFace.setPointSize(12);
    QApplication::setFont(themeFace);

    QCOMPARE(QApplication::font(), face);
    QWidget* credits = m_session->form().Form2->window();
    for (QWidget* window : { m_session->window(), credits }) {
        QCOMPARE(window->font(), face);
        for (QWidget* control : window->findChildren<QWidget*>())
            QVERIFY2(control->font() == face, qPrintable(control->objectName()));
    }
    for (QMenu* menu : m_session->window()->findChildren<QMenu*>())
        QCOMPARE(menu->font(), face);

    for (const QString& name : captionedControls()) {
        const QString cut = cutCaption(m_session->window(), name);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }
    auto* text = credits->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    QVERIFY(text);
    QTRY_COMPARE(text->horizontalScrollBar()->maximum(), 0);

    const auto box = showWhereIsIt();
    QVERIFY(box);
    QCOMPARE(box->font, face);
}

void CaptionsTest::checkBoxIndicatorIsABox_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("unchecked") << 0;
    QTest::newRow("checked") << 1;
    QTest::newRow("greyed") << 2;
}

// Whatever the style, a check box shows a box: its corners are drawn, where a circle leaves them
// empty. Checked and greyed each look different from unchecked and from each other.
void CaptionsTest::checkBoxIndicatorIsABox()
{
    QFETCH(int, value);
    auto* box = m_session->find<QCheckBox>("Check1_0");
    QVERIFY(box);
    m_session->form().Check1[0]->setValue(value);
    const IndicatorPicture picture(box);
    QVERIFY2(picture.cornersDrawn(), "the indicator is no box");

    for (int other = 0; other <= 2; ++other) {
        if (other == value)
            continue;
        m_session->form().Check1[0]->setValue(other);
        QVERIFY2(IndicatorPicture(box).inside() != picture.inside(), qPrintable(QString::number(other)));
    }
}

// An option button shows a circle: its bounding square's corners stay empty, and a dot marks the
// button that is on.
void CaptionsTest::optionButtonIndicatorIsACircle()
{
    auto* on = m_session->find<QRadioButton>("Option1_1");
    auto* off = m_session->find<QRadioButton>("Option1_0");
    QVERIFY(on && off);
    QVERIFY(on->isChecked() && !off->isChecked());
    const IndicatorPicture onPicture(on);
    const IndicatorPicture offPicture(off);
    for (const IndicatorPicture* picture : { &onPicture, &offPicture }) {
        QVERIFY2(picture->cornersEmpty(), "the indicator is no circle");
        const QRect& rect = picture->rect();
        // The circle reaches the square's sides, give or take its edge's smoothing.
        QVERIFY(picture->inkNear(QPoint(rect.center().x(), rect.top()), QPoint(0, 1)));
        QVERIFY(picture->inkNear(QPoint(rect.left(), rect.center().y()), QPoint(1, 0)));
    }
    QVERIFY(onPicture.inside() != offPicture.inside());
}

std::optional<MessageBoxWatcher::Seen> CaptionsTest::showWhereIsIt()
{
    QWidget* logo = m_session->find("Image1");
    if (!logo)
        return std::nullopt;
    QTest::mouseClick(logo, Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return !m_messages->seen().empty(); }, 10000))
        return std::nullopt;
    const MessageBoxWatcher::Seen box = m_messages->seen().front();
    // The box was expected; cleanup() counts any other.
    m_messages = std::make_unique<MessageBoxWatcher>();
    if (box.title != QStringLiteral("Where is it?"))
        return std::nullopt;
    return box;
}

// A window manager writes the title in its own face, which may be the desktop's larger one and
// bold, beside the window's icon and a close box, each wider than a line of that face is high.
void CaptionsTest::messageBoxIsAsWideAsItsTitleNeeds()
{
    const auto box = showWhereIsIt();
    QVERIFY(box);
    QFont titleFace = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFace.setBold(true);
    const QFontMetrics metrics(titleFace);
    const int needed = metrics.horizontalAdvance(box->title) + 3 * metrics.height();
    QVERIFY2(box->width >= needed, qPrintable(QStringLiteral("%1 pixels wide, the title needs %2").arg(box->width).arg(needed)));
}

void CaptionsTest::textBoxShowsItsLineWhole_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : { "Text1", "Text2", "Text3", "Text4", "Text5", "Text6" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A text box writes its line into the room its style leaves inside the frame, and clips it there:
// that room must be a whole line high, or the tops and the tails of the letters are cut.
void CaptionsTest::textBoxShowsItsLineWhole()
{
    QFETCH(QString, name);
    auto* edit = m_session->find<QLineEdit>(name);
    QVERIFY(edit);
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    frame.rect = edit->contentsRect();
    frame.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit) : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit).marginsRemoved(edit->textMargins());
    const int line = edit->fontMetrics().height();
    QVERIFY2(room.height() >= line,
             qPrintable(QStringLiteral("%1 leaves %2 px for a line of %3 px").arg(name).arg(room.height()).arg(line)));
}

QTEST_MAIN(CaptionsTest)
#include "test_captions.moc"
