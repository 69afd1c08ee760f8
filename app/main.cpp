#include "launcher/Form1.h"
#include "toolkit/process/Process.h"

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

    Form1 form;
    form.initialize();
    form.show();
    return application.exec();
}
