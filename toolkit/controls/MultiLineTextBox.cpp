#include "toolkit/controls/MultiLineTextBox.h"

#include <QPlainTextEdit>

namespace toolkit {

MultiLineTextBox::MultiLineTextBox(QWidget* parent)
    : Control(new QPlainTextEdit(parent))
    , m_edit(static_cast<QPlainTextEdit*>(widget()))
{
    m_edit->setLineWrapMode(QPlainTextEdit::NoWrap);
}

// Lines end in carriage return and line feed in the program's texts; the box keeps one break.
QString MultiLineTextBox::Text() const
{
    return m_edit->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void MultiLineTextBox::setText(const QString& text)
{
    QString shown = text;
    m_edit->setPlainText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void MultiLineTextBox::setLocked(bool locked)
{
    m_edit->setReadOnly(locked);
    if (!locked)
        return;
    QPalette palette = m_edit->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    m_edit->setPalette(palette);
    m_edit->viewport()->setCursor(Qt::ArrowCursor);
}

} // namespace toolkit
