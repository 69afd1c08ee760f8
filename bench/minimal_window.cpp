// The yardstick for the program's start-up: the least a Qt Widgets program with the same kind of
// window does, a main window with a one-entry menu bar over an empty 675 x 434 client area.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Quit"), &application,
                                                                   &QApplication::quit);
    auto* client = new QWidget(&window);
    client->setFixedSize(675, 434);
    window.setCentralWidget(client);
    window.show();
    return application.exec();
}
