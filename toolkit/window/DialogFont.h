#pragma once

class QFont;

namespace toolkit {

// The face every window, menu and message box is drawn in (see DialogFont.cpp).
QFont dialogFont();

// Makes the dialog face the application's and keeps it so for the program's life: a platform
// theme that sets its own face later, once the event loop runs or when the desktop's settings
// change, is overruled at once. Cheap to repeat.
void holdDialogFont();

} // namespace toolkit
