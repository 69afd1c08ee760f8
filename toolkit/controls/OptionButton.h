#pragma once

#include "toolkit/controls/Control.h"

#include <QString>

class QRadioButton;

namespace toolkit {

// An option button: Value is true or false, and exactly one button of a frame is true. The
// buttons of a frame are one stop for Tab, at the button that is on.
class OptionButton : public Control {
public:
    OptionButton(QWidget* parent, const QString& caption);

    bool Value() const;
    void setValue(bool value);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QRadioButton* m_button;
};

} // namespace toolkit
