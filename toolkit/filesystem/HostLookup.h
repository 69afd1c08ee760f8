#pragma once

#include "toolkit/filesystem/HostDirectory.h"

#include <QByteArray>
#include <QStringList>

namespace toolkit {

// Where a walk down a host directory tree ended.
struct HostWalk {
    enum class Outcome { Found, Missing, Denied };
    Outcome outcome = Outcome::Found;
    qsizetype failedAt = -1; // index of the name that was not found or could not be searched
    QStringList names;       // the names found, spelled as on disk
    QByteArray hostPath;     // the host path of the last name found
};

// Finds names one below the other from a host directory as Windows finds them: the exact name
// first, otherwise a name equal without regard to case (the first such name in case-sensitive order,
// so the choice does not depend on the order the host lists them in). Every name but the last must
// be a directory; the last must be of the given kind.
HostWalk walkHost(const QByteArray& root, const QStringList& names, HostKind lastKind);

} // namespace toolkit
