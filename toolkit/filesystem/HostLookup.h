#pragma once

#include "toolkit/filesystem/HostDirectory.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

namespace toolkit {

// Where a walk down a host directory tree ended.
struct HostWalk {
    // TooLong: the host path grew beyond what the host takes in one piece.
    enum class Outcome { Found, Missing, Denied, TooLong };
    Outcome outcome = Outcome::Found;
    qsizetype failedAt = -1; // index of the name that was not found or could not be searched
    QStringList names;       // the names found, spelled as on disk
    HostPath hostPath;       // the host path of the last name found
};

// One name looked for in one host directory.
struct HostMatch {
    HostWalk::Outcome outcome;
    QString name; // spelled as on disk, when found
};

// What one search has read of host directories. A search that looks for many names in the same
// directory (the program of a command line, tried at every blank) would otherwise read a large
// directory once for each name; with these listings it reads it once.
class HostListings {
public:
    // The name of the kind that equals `name` without regard to case, as walkHost chooses it.
    HostMatch findIgnoringCase(const HostPath& directory, const QString& name, HostKind kind);

private:
    struct Entry {
        QString name;
        HostKind kind;
    };
    // Case folding keeps every character's length in UTF-16, so names that are equal without
    // regard to case are of one length, and a look-up compares only the names of its own length.
    struct Listing {
        int error = 0; // errno of a failed read
        QHash<qsizetype, std::vector<Entry>> byLength;
    };
    static Listing read(const HostPath& directory);

    // Keyed by host path and the directory it is taken from.
    std::map<std::pair<int, QByteArray>, Listing> m_listings;
};

// Finds names one below the other from a host directory as Windows finds them: the exact name
// first, otherwise a name equal without regard to case (the first such name in case-sensitive order,
// so the choice does not depend on the order the host lists them in). Every name but the last must
// be a directory; the last must be of the given kind. A name not found as spelled is looked for in
// `listings` when given (each directory read once per search), otherwise in listings of the walk's
// own.
HostWalk walkHost(const HostPath& root, const QStringList& names, HostKind lastKind,
                  HostListings* listings = nullptr);

} // namespace toolkit
