#pragma once

#include "toolkit/controls/Control.h"

class QPlainTextEdit;

namespace toolkit {

// A multi-line text box: each line of its text is a line on the screen. Locked, it takes no
// typing and shows the colour of button faces, with the arrow pointer over it.
class MultiLineTextBox : public Control {
public:
    explicit MultiLineTextBox(QWidget* parent);

    QString Text() const;
    void setText(const QString& text);

    void setLocked(bool locked);

private:
    QPlainTextEdit* m_edit;
};

} // namespace toolkit
