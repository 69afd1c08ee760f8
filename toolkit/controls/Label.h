#pragma once

#include "toolkit/controls/Control.h"

#include <QString>

class QColor;

namespace toolkit {

// A caption that never takes the focus.
class Label : public Control {
public:
    Label(QWidget* parent, const QString& caption);

    void setTextColour(const QColor& colour);
};

} // namespace toolkit
