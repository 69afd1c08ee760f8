#include "toolkit/controls/Image.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include <functional>
#include <utility>

namespace toolkit {

namespace {

// Qt reports every release as a click. Here a double click is one click: the second press comes
// as a double click, which raises DblClick, and its release raises no Click.
class ClickableLabel : public QLabel {
public:
    ClickableLabel(QWidget* parent, std::function<void()> clicked, std::function<void()> doubleClicked)
        : QLabel(parent)
        , m_clicked(std::move(clicked))
        , m_doubleClicked(std::move(doubleClicked))
    {
    }

protected:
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
    std::function<void()> m_clicked;
    std::function<void()> m_doubleClicked;
    bool m_inDoubleClick = false;
};

} // namespace

Image::Image(QWidget* parent)
    : Control(new ClickableLabel(
        parent, [this] { raiseFromUser(onClick); }, [this] { raiseFromUser(onDblClick); }))
{
}

void Image::setPicture(const QImage& picture, Fit fit)
{
    auto* label = static_cast<QLabel*>(widget());
    // Scaled here as smoothly as the label would at each paint, so that only the small copy is
    // kept; the label still stretches it should the control ever change its size.
    const bool scaleNow = fit == Fit::Stretch && !label->size().isEmpty();
    label->setPixmap(QPixmap::fromImage(
        scaleNow ? picture.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : picture));
    label->setScaledContents(fit == Fit::Stretch);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Image::setCrossHairPointer() { widget()->setCursor(Qt::CrossCursor); }

} // namespace toolkit
