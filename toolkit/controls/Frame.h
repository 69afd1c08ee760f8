#pragma once

#include "toolkit/controls/Control.h"

#include <QString>

namespace toolkit {

// A frame with a caption in its top line; the controls inside it are placed from its top-left
// corner.
class Frame : public Control {
public:
    Frame(QWidget* parent, const QString& caption);
};

} // namespace toolkit
