#pragma once

#include "toolkit/controls/Control.h"

class QImage;

namespace toolkit {

// A picture, stretched to the control or at its natural size (cut off at the control's edges).
// Click fires when the left mouse button is released over it; the second click of a double click
// raises DblClick instead, so a double click is one Click.
//
// A stretched picture is scaled once, smoothly, to the control's size when it is set, so place the
// control first: the control keeps only the scaled copy, and painting it scales nothing.
class Image : public Control {
public:
    enum class Fit { Stretch, NaturalSize };

    explicit Image(QWidget* parent);

    void setPicture(const QImage& picture, Fit fit);
    void setCrossHairPointer();

    Event onClick;
    Event onDblClick;
};

} // namespace toolkit
