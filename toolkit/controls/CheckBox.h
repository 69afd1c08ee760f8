#pragma once

#include "toolkit/controls/Control.h"

#include <QString>

class QCheckBox;

namespace toolkit {

// A check box with the values 0 (unchecked), 1 (checked) and 2 (greyed). A user's click or Space
// toggles between 0 and 1 (a greyed box becomes checked) and then raises Click, so the handler
// sees the new value. Assigning Value raises nothing; a value other than 0, 1 or 2 raises error
// 380 and leaves the box as it was.
class CheckBox : public Control {
public:
    CheckBox(QWidget* parent, const QString& caption);

    int Value() const;
    void setValue(int value);

    Event onClick;

private:
    QCheckBox* m_box;
};

} // namespace toolkit
