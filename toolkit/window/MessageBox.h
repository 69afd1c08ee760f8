#pragma once

#include <QString>

namespace toolkit {

// A modal message box: the text, the title, an OK button only and no icon. Returns when the
// user has closed it.
void messageBox(const QString& text, const QString& title);

} // namespace toolkit
