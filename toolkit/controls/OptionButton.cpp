#include "toolkit/controls/OptionButton.h"

#include <QRadioButton>

namespace toolkit {

OptionButton::OptionButton(QWidget* parent, const QString& caption)
    : Control(new QRadioButton(caption, parent))
    , m_button(static_cast<QRadioButton*>(widget()))
{
}

bool OptionButton::Value() const { return m_button->isChecked(); }

void OptionButton::setValue(bool value) { m_button->setChecked(value); }

} // namespace toolkit
