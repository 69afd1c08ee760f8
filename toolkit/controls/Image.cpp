#include "toolkit/controls/Image.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include <functional>

namespace toolkit {

namespace {

class ClickableLabel : public QLabel {
public:
    ClickableLabel(QWidget* parent, std::function<void()> clicked)
        : QLabel(parent)
        , m_clicked(std::move(clicked))
    {
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_clicked();
        QLabel::mouseReleaseEvent(event);
    }

private:
    std::function<void()> m_clicked;
};

} // namespace

Image::Image(QWidget* parent)
    : Control(new ClickableLabel(parent, [this] { raiseFromUser(onClick); }))
{
}

void Image::setPicture(const QPixmap& picture, Fit fit)
{
    auto* label = static_cast<QLabel*>(widget());
    label->setPixmap(picture);
    label->setScaledContents(fit == Fit::Stretch);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Image::setCrossHairPointer() { widget()->setCursor(Qt::CrossCursor); }

} // namespace toolkit
