#include "toolkit/controls/MultiLineTextBox.h"

#include <QPlainTextEdit>

namespace toolkit {

MultiLineTextBox::MultiLineTextBox(QWidget* parent)
    : Control(new QPlainTextEdit(parent))
    , m_edit(static_cast<QPlainTextEdit*>(widget()))
{
    m_edit->setLineWrapMode(QPlainTextEdit::NoWrap);
}

// Qt breaks a line at a carriage return as well as at a line feed, so the box holds one line feed
// for each break.
QString MultiLineTextBox::Text() const
{
    return m_edit->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void MultiLineTextBox::setText(const QString& text)
{
    QString shown = text;
    m_edit->setPlainText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void MultiLineTextBox::setLocked(bool locked) { m_edit->setReadOnly(locked); }

void MultiLineTextBox::setButtonFaceBackground()
{
    QPalette palette = m_edit->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    m_edit->setPalette(palette);
}

// The text is drawn on the viewport, which sets its own I-beam pointer.
void MultiLineTextBox::setArrowPointer() { m_edit->viewport()->setCursor(Qt::ArrowCursor); }

} // namespace toolkit
