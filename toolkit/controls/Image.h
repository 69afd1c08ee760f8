#pragma once

#include "toolkit/controls/Control.h"

class QImage;

namespace toolkit {

// A picture, stretched to the control or at its natural size (cut off at the control's edges).
// Click fires when the left mouse button is released over it; the second click of a double click
// raises DblClick instead, so a double click is one Click.
class Image : public Control {
public:
    explicit Image(QWidget* parent);

    // A picture at its natural size.
    void setPicture(const QImage& picture);

    // The picture in `file`, stretched to the control and drawn from as many pixels as the control
    // covers on its screen (its size times the screen's device pixel ratio). A copy of the file
    // stored beside it at exactly that many pixels ("logo.bmp" at 168 x 151: "logo-168x151.bmp") is
    // read in place of the whole picture. Should the control change its size or move to a screen
    // of another ratio, the next paint reads the picture again for the new pixels.
    void setStretchedPicture(const QString& file);

    // The file that the picture shown was read from; empty for a picture given as an image.
    QString pictureFileRead() const;

    void setCrossHairPointer();

    Event onClick;
    Event onDblClick;
};

} // namespace toolkit
