#pragma once

#include "toolkit/controls/Control.h"

#include <QString>

class QRadioButton;

namespace toolkit {

// An option button: Value is true or false, and exactly one button of a frame is true.
class OptionButton : public Control {
public:
    OptionButton(QWidget* parent, const QString& caption);

    bool Value() const;
    void setValue(bool value);

private:
    QRadioButton* m_button;
};

} // namespace toolkit
