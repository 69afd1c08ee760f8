#pragma once

class QStyle;

namespace toolkit {

// The style of the controls whose measures the window was laid out for, whatever style the
// desktop chose: check boxes and option buttons with the classic room for the indicator (a box or
// circle of 13 pixels and 4 pixels before the caption), and text boxes whose frame leaves a whole
// line of text inside their classic height. One instance serves every such control; it goes with
// the application.
QStyle* classicStyle();

} // namespace toolkit
