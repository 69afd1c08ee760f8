#include "toolkit/window/DialogFont.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QPointer>

namespace toolkit {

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

namespace {

void applyDialogFont()
{
    // Setting the face reports a change again, with the dialog face this time; the flag keeps that
    // inner round from setting it once more whatever the comparison makes of it.
    static bool applying = false;
    const QFont font = dialogFont();
    if (applying || QApplication::font() == font)
        return;
    applying = true;
    QApplication::setFont(font);
    applying = false;
}

// Qt tells the application object of each change of its face, before the windows hear of it.
class FontChangeWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::ApplicationFontChange)
            applyDialogFont();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void holdDialogFont()
{
    // One face for every window, menu and message box, set on the application before the first
    // window is built: a window's own font would load a second face at start-up. Themes such as
    // qt6ct set the application's face once the event loop runs, after this, and again whenever
    // their settings change; the dialog face goes back at once, before anything is laid out or
    // painted in the theme's face.
    static QPointer<FontChangeWatch> watch;
    if (!watch) {
        watch = new FontChangeWatch(qApp);
        qApp->installEventFilter(watch);
    }
    applyDialogFont();
}

} // namespace toolkit
