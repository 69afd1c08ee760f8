#include "toolkit/controls/ClassicStyle.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>

namespace toolkit {

namespace {

constexpr int indicatorSize = 13;
constexpr int captionSpacing = 4;

// Drawn by Fusion, which is built into Qt and so present everywhere, whatever style the desktop
// chose: styles differ in what they make of a 13-pixel indicator (Adwaita rounds a check box into
// a circle), in the room they leave around it (Adwaita's wider spacing cuts captions) and in the
// padding inside a text box (Adwaita's leaves 9 of a 19-pixel box for a 12-pixel line, cutting
// the letters' tops and tails), while Fusion draws a box and a circle at any size, lays the
// caption out from the measures below and frames a text box thinly. Fusion paints from the
// palette, so the desktop's colours, dark ones included, are kept.
class ClassicControlStyle : public QProxyStyle {
public:
    ClassicControlStyle()
        : QProxyStyle(QStringLiteral("Fusion"))
    {
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return indicatorSize;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return captionSpacing;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

} // namespace

QStyle* classicStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new ClassicControlStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace toolkit
