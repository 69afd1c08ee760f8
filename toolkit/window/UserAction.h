#pragma once

#include <functional>

namespace toolkit {

class RuntimeError;

// The one place where a user action enters the program. Every Qt signal or event that the
// controls turn into one of the program's events goes through here, so that no error ever
// crosses Qt's machinery: an error that leaves the program's handlers is reported in a message
// box titled "Tovrin", and the program goes on with its controls as they stand.
void runUserAction(const std::function<void()>& action);

// The report of an error that no error mode caught.
void reportUncaughtError(const RuntimeError& error);

} // namespace toolkit
