#include "toolkit/controls/Frame.h"

#include <QGroupBox>

namespace toolkit {

Frame::Frame(QWidget* parent, const QString& caption)
    : Control(new QGroupBox(caption, parent))
{
}

} // namespace toolkit
