#pragma once

#include "toolkit/controls/Control.h"

class QLineEdit;

namespace toolkit {

// A single-line text box, of any length. Change fires on each new text, typed or assigned, inside
// the assignment, and never for an unchanged text. An assignment puts the caret after the new
// text, so a user whose edit a Change handler replaces goes on typing at its end. A locked box
// takes no typing, deleting or pasting; the program can still assign it.
class TextBox : public Control {
public:
    explicit TextBox(QWidget* parent);

    QString Text() const;
    void setText(const QString& text);

    void setLocked(bool locked);

    Event onChange;

private:
    void userEdited(const QString& text);

    QLineEdit* m_edit;
    QString m_text; // the text the last Change was raised for
};

} // namespace toolkit
