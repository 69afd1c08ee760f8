#include "toolkit/controls/IndicatorStyle.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>

namespace toolkit {

namespace {

constexpr int indicatorSize = 13;
constexpr int captionSpacing = 4;

// Drawn by Fusion, which is built into Qt and so present everywhere, whatever style the desktop
// chose: styles differ in what they make of a 13-pixel indicator (Adwaita rounds a check box into
// a circle) and in the room they leave around it (Adwaita's wider spacing cuts captions), while
// Fusion draws a box and a circle at any size and lays the caption out from the measures below.
// Fusion paints from the palette, so the desktop's colours, dark ones included, are kept.
class ClassicIndicatorStyle : public QProxyStyle {
public:
    ClassicIndicatorStyle()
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

QStyle* indicatorStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new ClassicIndicatorStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace toolkit
