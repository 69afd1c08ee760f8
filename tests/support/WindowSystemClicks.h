#pragma once
// Left clicks as the window system delivers a person's: each press and release enters Qt through
// its platform layer with a time stamp, so Qt itself makes a double click of a second press that
// follows the first closely enough, as it does on a desktop. The times are the events' own
// stamps: a pause between clicks takes no real time.

#include <QGuiApplication>
#include <QList>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace windowSystem {

// A pause short enough for the next click to complete a double click, and one too long for it.
inline int quickPause() { return QGuiApplication::styleHints()->mouseDoubleClickInterval() / 4; }
inline int slowPause() { return QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100; }

// Clicks at one point of the widget, each after its pause since the click before; the first comes
// long after any earlier click of the test.
inline void leftClicks(QWidget* widget, QPoint point, const QList<int>& pauses)
{
    QWindow* window = widget->window()->windowHandle();
    QVERIFY(window);
    const QPointF global = widget->mapToGlobal(QPointF(point));
    const QPointF local = window->mapFromGlobal(global);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    for (int pause : pauses) {
        QTest::lastMouseTimestamp += pause;
        qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {},
                            QTest::lastMouseTimestamp);
        QTest::lastMouseTimestamp += 1;
        qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {},
                            QTest::lastMouseTimestamp);
        QCoreApplication::processEvents();
    }
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

} // namespace windowSystem
