#include "toolkit/window/UserAction.h"

#include "toolkit/runtime/RuntimeError.h"
#include "toolkit/window/MessageBox.h"

namespace toolkit {

void reportUncaughtError(const RuntimeError& error)
{
    messageBox(error.report(), QStringLiteral("Tovrin"));
}

void runUserAction(const std::function<void()>& action)
{
    try {
        action();
    } catch (const RuntimeError& error) {
        reportUncaughtError(error);
    } catch (const std::exception& error) {
        // Not one of ours (out of memory, say); still never let it reach Qt.
        reportUncaughtError(RuntimeError(51, QStringLiteral("Internal error"), QString::fromLocal8Bit(error.what())));
    }
}

} // namespace toolkit
