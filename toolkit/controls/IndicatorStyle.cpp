#include "toolkit/controls/IndicatorStyle.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>

namespace toolkit {

namespace {

constexpr int indicatorSize = 13;
constexpr int captionSpacing = 4;

class ClassicIndicatorStyle : public QProxyStyle {
public:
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
