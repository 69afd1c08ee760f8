#pragma once

#include "toolkit/controls/Control.h"

class QPixmap;

namespace toolkit {

// A picture, stretched to the control or at its natural size (cut off at the control's edges).
// Click fires when the left mouse button is released over it.
class Image : public Control {
public:
    enum class Fit { Stretch, NaturalSize };

    explicit Image(QWidget* parent);

    void setPicture(const QPixmap& picture, Fit fit);
    void setCrossHairPointer();

    Event onClick;
};

} // namespace toolkit
