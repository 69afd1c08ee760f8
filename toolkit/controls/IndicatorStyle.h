#pragma once

class QStyle;

namespace toolkit {

// The style of check boxes and option buttons: the same under every desktop style, with the
// classic room for the indicator: a box or circle of 13 pixels and 4 pixels before the caption.
// Qt's styles take more, and the captions were laid out to fit beside the classic indicator. One
// instance serves every button; it goes with the application.
QStyle* indicatorStyle();

} // namespace toolkit
