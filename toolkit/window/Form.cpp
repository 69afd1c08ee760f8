#include "toolkit/window/Form.h"

#include "toolkit/process/Process.h"
#include "toolkit/runtime/RuntimeError.h"
#include "toolkit/window/UserAction.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>

namespace toolkit {

namespace {

// The windows were laid out for the classic 8-point dialog face: a cap height of 8 pixels, lines of
// about 13, and narrow letters. Liberation Sans (Arial's widths) at 11 pixels has that height;
// drawn 8 % narrower it also has those widths, so the longest captions fit their controls whole.
// Qt's desktop default is larger and would cut them.
QFont dialogFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setStretch(92);
    return font;
}

// One face for every window, menu and message box, set once before the first window is built: a
// window's own font would load a second face at start-up.
void useDialogFont()
{
    const QFont font = dialogFont();
    if (QApplication::font() != font)
        QApplication::setFont(font);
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
    useDialogFont();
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
