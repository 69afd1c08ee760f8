#include "launcher/Form1.h"
#include "toolkit/process/Process.h"
#include "toolkit/window/UserAction.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The arguments are the game directory, taken whole; Qt must not read options out of them.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    toolkit::setCommandArguments(arguments);

    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    application.setApplicationName(QStringLiteral("Tovrin"));

    // Start-up is no user action, but an error that would leave it is reported the same way, in
    // the "Tovrin" box, never as an exception out of main. Without a window there is nothing to
    // go on with.
    Form1 form;
    toolkit::runUserAction([&] { form.initialize(); });
    toolkit::runUserAction([&] { form.show(); });
    if (!form.isLoaded())
        return 1;
    return application.exec();
}
