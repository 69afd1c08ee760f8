#include "toolkit/controls/Image.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include <functional>
#include <utility>

namespace toolkit {

namespace {

// "logo.bmp" for 168 x 151 pixels: "logo-168x151.bmp".
QString copyNameFor(const QString& file, QSize pixels)
{
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    const bool hasSuffix = dot > file.lastIndexOf(QLatin1Char('/'));
    const QString size = QStringLiteral("-%1x%2").arg(pixels.width()).arg(pixels.height());
    return hasSuffix ? file.left(dot) + size + file.mid(dot) : file + size;
}

// A label that reports clicks, and that can hold a picture file drawn at the screen's pixels.
// Qt reports every release as a click. Here a double click is one click: the second press comes
// as a double click, which raises DblClick, and its release raises no Click.
class PictureLabel : public QLabel {
public:
    PictureLabel(QWidget* parent, std::function<void()> clicked, std::function<void()> doubleClicked)
        : QLabel(parent)
        , m_clicked(std::move(clicked))
        , m_doubleClicked(std::move(doubleClicked))
    {
    }

    void showImage(const QImage& picture)
    {
        m_file.clear();
        m_fileRead.clear();
        setPixmap(QPixmap::fromImage(picture));
        setScaledContents(false);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    void showStretchedFile(const QString& file)
    {
        m_file = file;
        setScaledContents(true);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        readForScreen();
    }

    QString fileRead() const { return m_fileRead; }

protected:
    // The screen's pixels are known for certain only when the label is painted: until it is shown
    // the primary screen's ratio stands in, and the window may move to another screen later.
    void paintEvent(QPaintEvent* event) override
    {
        if (!m_file.isEmpty() && screenPixels() != m_readFor)
            readForScreen();
        QLabel::paintEvent(event);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // A double click that Qt sent without its release (as Qt Test does) ends here.
        if (event->type() == QEvent::MouseButtonPress && event->button() == Qt::LeftButton)
            m_inDoubleClick = false;
        QLabel::mousePressEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QLabel::mouseDoubleClickEvent(event);
        if (event->button() == Qt::LeftButton) {
            m_inDoubleClick = true;
            m_doubleClicked();
        }
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && !std::exchange(m_inDoubleClick, false)
            && rect().contains(event->position().toPoint()))
            m_clicked();
        QLabel::mouseReleaseEvent(event);
    }

private:
    // The pixels that the label covers on its screen, rounded as the label rounds them when it
    // stretches its picture, so that a picture of this size is drawn without scaling.
    QSize screenPixels() const { return contentsRect().size() * devicePixelRatio(); }

    // A copy made for these pixels spares decoding the whole picture; any other size is scaled
    // smoothly from the whole picture, and only the scaled copy is kept.
    void readForScreen()
    {
        m_readFor = screenPixels();
        if (m_readFor.isEmpty())
            return;
        const QString copy = copyNameFor(m_file, m_readFor);
        QImage picture(copy);
        m_fileRead = copy;
        if (picture.size() != m_readFor) {
            picture = QImage(m_file).scaled(m_readFor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            m_fileRead = m_file;
        }
        QPixmap pixmap = QPixmap::fromImage(std::move(picture));
        pixmap.setDevicePixelRatio(devicePixelRatio());
        setPixmap(pixmap);
    }

    std::function<void()> m_clicked;
    std::function<void()> m_doubleClicked;
    bool m_inDoubleClick = false;
    QString m_file;     // the stretched picture's file; empty for a picture given as an image
    QString m_fileRead; // the file the shown pixels came from
    QSize m_readFor;    // the screen pixels the shown copy was made for
};

PictureLabel* labelOf(const Control* control) { return static_cast<PictureLabel*>(control->widget()); }

} // namespace

Image::Image(QWidget* parent)
    : Control(new PictureLabel(
        parent, [this] { raiseFromUser(onClick); }, [this] { raiseFromUser(onDblClick); }))
{
}

void Image::setPicture(const QImage& picture) { labelOf(this)->showImage(picture); }

void Image::setStretchedPicture(const QString& file) { labelOf(this)->showStretchedFile(file); }

QString Image::pictureFileRead() const { return labelOf(this)->fileRead(); }

void Image::setCrossHairPointer() { widget()->setCursor(Qt::CrossCursor); }

} // namespace toolkit
