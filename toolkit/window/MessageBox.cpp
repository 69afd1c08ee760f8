#include "toolkit/window/MessageBox.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

namespace toolkit {

namespace {

// The width a window manager needs to show the title whole. It writes the title in a face of its
// own, often the desktop's larger one and bold, beside the window's icon and its buttons, each
// about as wide as the title bar is high; room for four of them covers an icon with three buttons
// as well as a title centred between buttons on both sides.
int titleWidth(const QString& title, const QScreen* screen)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int barHeight = metrics.height() * 3 / 2;
    const int width = metrics.horizontalAdvance(title) + 4 * barHeight;
    return screen ? std::min(width, screen->availableGeometry().width()) : width;
}

// Qt sizes a message box to its text and buttons each time it is shown or its face changes, and
// fixes that size, so a minimum width set on the box is lost; a row of the box's own layout that
// is as wide as the title needs holds through every such sizing.
void keepTitleWhole(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    const int width = titleWidth(box.windowTitle(), box.screen()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

void messageBox(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("messageBox"));
    keepTitleWhole(box);
    box.exec();
}

} // namespace toolkit
