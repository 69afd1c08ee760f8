#include "toolkit/controls/Frame.h"

#include <QGroupBox>
#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace toolkit {

namespace {

// The classic frame: an etched box whose top line runs through the middle of the caption, the
// caption standing in a gap of that line near its left end. The controls inside are placed from
// the frame's own top-left corner, so those at 16 pixels sit below the caption and the line.
// Drawn by hand: it is all the frame shows, and far cheaper than the style's group box.
class FrameBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        constexpr int captionLeft = 8;
        constexpr int captionGap = 2;

        QPainter painter(this);
        const QFontMetrics metrics = fontMetrics();
        const int lineTop = metrics.height() / 2;
        QRect caption;
        if (!title().isEmpty()) {
            caption = QRect(QPoint(captionLeft, 0), metrics.size(Qt::TextShowMnemonic, title()));
            painter.setClipRegion(QRegion(rect()) - caption.adjusted(-captionGap, 0, captionGap, 0));
        }
        qDrawShadeRect(&painter, QRect(0, lineTop, width(), height() - lineTop), palette(), true);
        if (caption.isValid()) {
            painter.setClipping(false);
            style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, palette(),
                                  isEnabled(), title(), QPalette::WindowText);
        }
    }
};

} // namespace

Frame::Frame(QWidget* parent, const QString& caption)
    : Control(new FrameBox(caption, parent))
{
}

} // namespace toolkit
