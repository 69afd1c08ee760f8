#pragma once

#include "toolkit/window/Form.h"

#include <QPointer>

namespace toolkit {
class Image;
class MultiLineTextBox;
} // namespace toolkit

// The credits window: the credits text beside the logo. It has no behaviour of its own; closing
// it unloads it, and showing it again builds it anew.
class Form2 : public toolkit::Form {
public:
    // The credits text, nine lines, each ending in a carriage return and a line feed.
    static QString creditsText();

    // The controls go with the window when it closes, and these become null.
    QPointer<toolkit::MultiLineTextBox> Text1;
    QPointer<toolkit::Image> Image1;

protected:
    std::unique_ptr<QWidget> createWindow() override;
};
