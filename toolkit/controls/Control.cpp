/*
 * Holds a control's widget and passes user-caused events to runUserAction, skipping empty
 * handlers.
 */
#include "toolkit/controls/Control.h"

#include "toolkit/window/UserAction.h"

namespace toolkit {

Control::Control(QWidget* widget)
    : QObject(widget)
    , m_widget(widget)
{
}

void Control::raiseFromUser(const std::function<void()>& event)
{
    if (event)
        runUserAction(event);
}

} // namespace toolkit
