/*
 * Makes a frame's option buttons one Tab stop. The event filter watches this button's focus. When
 * Tab or Shift+Tab lands on it while it is off, it passes the focus to whichever radio button
 * directly under the same parent is on.
 */
#include "toolkit/controls/OptionButton.h"

#include "toolkit/controls/ClassicStyle.h"

#include <QFocusEvent>
#include <QRadioButton>

namespace toolkit {

OptionButton::OptionButton(QWidget* parent, const QString& caption)
    : Control(new QRadioButton(caption, parent))
    , m_button(static_cast<QRadioButton*>(widget()))
{
    m_button->setStyle(classicStyle());
    m_button->installEventFilter(this);
}

bool OptionButton::Value() const { return m_button->isChecked(); }

void OptionButton::setValue(bool value) { m_button->setChecked(value); }

bool OptionButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_button && event->type() == QEvent::FocusIn && !m_button->isChecked()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            // Only direct children of the parent count, which are the frame's own buttons. With
            // none of them on, the focus stays where Tab put it.
            const auto siblings = m_button->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
            for (QRadioButton* sibling : siblings) {
                if (sibling->isChecked()) {
                    sibling->setFocus(reason);
                    break;
                }
            }
        }
    }
    return Control::eventFilter(watched, event);
}

} // namespace toolkit
