#include "toolkit/window/Form.h"

#include "toolkit/process/Process.h"
#include "toolkit/runtime/RuntimeError.h"
#include "toolkit/runtime/UserAction.h"

#include <QCloseEvent>
#include <QFont>

namespace toolkit {

namespace {

// The windows were laid out for a small sans-serif face of eleven pixels (condensed); Qt's desktop default
// is larger and would cut the captions.
QFont defaultFont()
{
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(11);
    return font;
}

} // namespace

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
    m_window = createWindow();
    m_window->setFont(defaultFont());
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    m_window->installEventFilter(this);
    try {
        Form_Load();
    } catch (const RuntimeError& error) {
        reportUncaughtError(error);
        endProgram(1);
    }
}

void Form::show()
{
    load();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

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
