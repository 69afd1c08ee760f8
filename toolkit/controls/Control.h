#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace toolkit {

// The part that every control shares: the Qt widget that shows it. A control is a child of its
// widget, so it goes when the window that holds the widget goes.
class Control : public QObject {
    Q_OBJECT

public:
    QWidget* widget() const { return m_widget; }

protected:
    explicit Control(QWidget* widget);

    // Raises an event of the program inside the operation that causes it; errors pass to the caller.
    static void raise(const std::function<void()>& event)
    {
        if (event)
            event();
    }

    // Raises an event that a user's action caused, through the program's one entry point.
    static void raiseFromUser(const std::function<void()>& event);

private:
    QWidget* m_widget;
};

using Event = std::function<void()>;

} // namespace toolkit
