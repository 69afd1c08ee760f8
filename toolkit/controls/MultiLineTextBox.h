#pragma once

#include "toolkit/controls/Control.h"

class QPlainTextEdit;

namespace toolkit {

// A multi-line text box: each line of its text is a line on the screen, never wrapped. A locked
// box takes no typing, pasting or cutting; the program can still assign it.
class MultiLineTextBox : public Control {
public:
    explicit MultiLineTextBox(QWidget* parent);

    // Lines end in a carriage return and a line feed, as the program writes them.
    QString Text() const;
    void setText(const QString& text);

    void setLocked(bool locked);
    void setButtonFaceBackground();
    void setArrowPointer();

private:
    QPlainTextEdit* m_edit;
};

} // namespace toolkit
