#pragma once
// A check box or option button of the window is far wider than its caption; a user clicks its
// indicator, at the left edge.

#include <QAbstractButton>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QWidget>

inline void clickIndicator(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
}

// The button of the window with the given object name ("Check4", "Option1_2").
inline void clickIndicator(QWidget* window, const QString& name)
{
    auto* button = window->findChild<QAbstractButton*>(name);
    QVERIFY2(button, qPrintable(name));
    clickIndicator(button);
}
