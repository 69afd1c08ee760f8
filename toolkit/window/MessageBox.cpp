#include "toolkit/window/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace toolkit {

void messageBox(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("messageBox"));
    box.exec();
}

} // namespace toolkit
