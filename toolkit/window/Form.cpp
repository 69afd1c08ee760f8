#include "toolkit/window/Form.h"

#include "toolkit/process/Process.h"
#include "toolkit/runtime/RuntimeError.h"
#include "toolkit/window/DialogFont.h"
#include "toolkit/window/UserAction.h"

#include <QCloseEvent>

namespace toolkit {

Form::~Form()
{
    delete m_window;
}

void Form::load()
{
    if (isLoaded())
        return;
    // A window closed a moment ago may still wait for its deletion; it must not come back.
    delete m_window;
    m_closed = false;
    holdDialogFont();
    // Building the controls lists the working directory, and Form_Load runs without an error
    // mode: what fails in either leaves no window to go on with.
    try {
        m_window = createWindow().release();
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->installEventFilter(this);
        Form_Load();
    } catch (const RuntimeError& error) {
        reportUncaughtError(error);
        endProgram(1);
    }
}

void Form::show()
{
    load();
    if (!m_window)
        return;
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void Form::Form_Unload(int&) {}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Close) {
        int cancel = 0;
        runUserAction([&] { Form_Unload(cancel); });
        if (cancel != 0) {
            event->ignore();
            return true;
        }
        m_closed = true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace toolkit
