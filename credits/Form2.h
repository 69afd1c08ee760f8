#pragma once

#include "toolkit/window/Form.h"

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

    toolkit::MultiLineTextBox* Text1 = nullptr;
    toolkit::Image* Image1 = nullptr;

protected:
    QWidget* createWindow() override;
};
