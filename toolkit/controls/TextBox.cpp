#include "toolkit/controls/TextBox.h"

#include "toolkit/controls/ClassicStyle.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <limits>

namespace toolkit {

TextBox::TextBox(QWidget* parent)
    : Control(new QLineEdit(parent))
    , m_edit(static_cast<QLineEdit*>(widget()))
{
    // A style's own padding may leave less than a line inside the classic height.
    m_edit->setStyle(classicStyle());
    // Qt cuts typed, pasted and assigned text at 32,767 characters by default.
    m_edit->setMaxLength(std::numeric_limits<int>::max());
    QObject::connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& text) { userEdited(text); });
}

QString TextBox::Text() const { return m_edit->text(); }

void TextBox::setText(const QString& text)
{
    if (text == m_text && text == m_edit->text())
        return;
    m_text = text;
    {
        const QSignalBlocker quiet(m_edit);
        m_edit->setText(text);
    }
    raise(onChange);
}

void TextBox::setLocked(bool locked) { m_edit->setReadOnly(locked); }

void TextBox::userEdited(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    raiseFromUser(onChange);
}

} // namespace toolkit
