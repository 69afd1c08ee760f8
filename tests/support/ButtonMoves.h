#pragma once
// A check box or option button of the window is far wider than its caption; a user clicks its
// indicator, at the left edge.

#include <QAbstractButton>
#include <QPoint>
#include <QTest>

inline void clickIndicator(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
}
