#pragma once

#include <QRect>

namespace toolkit {

// Window geometry is designed in twips; at 96 dots per inch fifteen of them make a pixel, and Qt
// scales pixels on high-density screens.
constexpr int twipsPerPixel = 15;

constexpr int pixelsFromTwips(int twips) { return twips / twipsPerPixel; }

inline QRect rectFromTwips(int left, int top, int width, int height)
{
    return { pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width), pixelsFromTwips(height) };
}

} // namespace toolkit
