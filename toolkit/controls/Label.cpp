#include "toolkit/controls/Label.h"

#include <QLabel>

namespace toolkit {

Label::Label(QWidget* parent, const QString& caption)
    : Control(new QLabel(caption, parent))
{
    // A classic label writes its caption from its top-left corner.
    static_cast<QLabel*>(widget())->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setTextColour(const QColor& colour)
{
    QPalette palette = widget()->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget()->setPalette(palette);
}

} // namespace toolkit
