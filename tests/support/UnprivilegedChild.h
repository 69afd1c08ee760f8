#pragma once
// Runs the current test function, with its current data row, once more in a child process of this
// test executable, held to the permission bits as an ordinary user is: as the user nobody when
// this process is root, as this process's own user otherwise. The child finds isChild() true and
// does the test's work where it was started; the parent reports how that went.

#include <QByteArray>
#include <QString>

namespace unprivileged {

bool isChild();

// What the parent handed on to the child.
QString childValue();

struct ChildRun {
    bool ran = false;  // false: no unprivileged child could be started here, see output
    bool passed = false;
    QString output;    // the child's own test log, or why it could not run
};

// Starts the child in `workingDirectory`. When this process is not root, the child removes all
// permissions from `closeAfterEntering` (if given) once it stands in its working directory, as
// another user's folder would be closed to it; root's child never needs that.
ChildRun runChild(const QString& workingDirectory, const QString& value, const QByteArray& closeAfterEntering = {});

} // namespace unprivileged
