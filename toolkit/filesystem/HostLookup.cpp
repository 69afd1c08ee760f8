/*
 * Finds Windows-style names level by level in host directories. walkHost hands each name to
 * find(), which tries the exact spelling with a single stat and lists the directory only when that
 * misses. A listing is read once per HostListings, keyed by base descriptor and host path, and
 * keeps the errno of its read. A directory that refuses access or whose path is too long therefore
 * reports that outcome rather than Missing. The walk stops at the first name not found and records
 * its index and the reason.
 */
#include "toolkit/filesystem/HostLookup.h"

#include <QFile>

#include <cerrno>
#include <optional>

namespace toolkit {

namespace {

// A name that the host can hold as given: no NUL (it would cut the host path short) and nothing
// that would not survive the trip to UTF-8 (a lone surrogate would turn into another name).
std::optional<QByteArray> hostName(const QString& name)
{
    if (name.contains(QChar(0)))
        return std::nullopt;
    QByteArray encoded = QFile::encodeName(name);
    if (QFile::decodeName(encoded) != name)
        return std::nullopt;
    return encoded;
}

// Any errno that is neither a refusal nor ENAMETOOLONG, 0 included, maps to Missing;
// findIgnoringCase relies on this to treat a listing read without error as usable.
HostWalk::Outcome failureOf(int error)
{
    if (isPermissionDenied(error))
        return HostWalk::Outcome::Denied;
    if (error == ENAMETOOLONG)
        return HostWalk::Outcome::TooLong;
    return HostWalk::Outcome::Missing;
}

HostMatch find(const HostPath& directory, const QString& name, HostKind kind, HostListings& listings)
{
    const std::optional<QByteArray> exact = hostName(name);
    if (!exact)
        return { HostWalk::Outcome::Missing, {} };
    int error = 0;
    const HostKind exactKind = hostKindOf(joinHostPath(directory, *exact), &error);
    if (exactKind == kind)
        return { HostWalk::Outcome::Found, name };
    // A stat refused for permission or length would fail the same way for every spelling, so the
    // listing is skipped. A name that exists with the wrong kind still goes to the listing, where
    // another spelling may have the right kind.
    if (exactKind == HostKind::Missing && failureOf(error) != HostWalk::Outcome::Missing)
        return { failureOf(error), {} };
    return listings.findIgnoringCase(directory, name, kind);
}

} // namespace

HostListings::Listing HostListings::read(const HostPath& directory)
{
    Listing listing;
    HostDirectory entries(directory);
    while (entries.next()) {
        std::optional<QString> name = windowsName(entries.name());
        if (name) {
            const qsizetype length = name->size();
            listing.byLength[length].push_back({ std::move(*name), entries.kind() });
        }
    }
    listing.error = entries.error();
    return listing;
}

HostMatch HostListings::findIgnoringCase(const HostPath& directory, const QString& name, HostKind kind)
{
    // The base is part of the key because one relative path taken from two descriptors names two
    // directories.
    const std::pair key(directory.base, directory.path);
    auto listing = m_listings.find(key);
    if (listing == m_listings.end())
        listing = m_listings.emplace(key, read(directory)).first;
    const HostWalk::Outcome unread = failureOf(listing->second.error);
    if (unread != HostWalk::Outcome::Missing)
        return { unread, {} };
    const auto sameLength = listing->second.byLength.constFind(name.size());
    if (sameLength == listing->second.byLength.constEnd())
        return { HostWalk::Outcome::Missing, {} };
    // Of the names equal without regard to case, the first of the kind in case-sensitive order.
    const QString* first = nullptr;
    for (const Entry& entry : *sameLength) {
        // For "readme" with both "Readme" and "README" present, "README" wins, because 'E' (0x45)
        // sorts before 'e' (0x65).
        if (entry.kind == kind && entry.name.compare(name, Qt::CaseInsensitive) == 0 && (!first || entry.name < *first))
            first = &entry.name;
    }
    if (!first)
        return { HostWalk::Outcome::Missing, {} };
    return { HostWalk::Outcome::Found, *first };
}

HostWalk walkHost(const HostPath& root, const QStringList& names, HostKind lastKind, HostListings* listings)
{
    // Used only when the caller passes no listings, and dropped when the walk returns.
    HostListings ownListings;
    HostListings& used = listings ? *listings : ownListings;
    HostWalk walk;
    walk.hostPath = root;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Each name but the last must be a directory.
        const HostKind kind = i + 1 == names.size() ? lastKind : HostKind::Directory;
        const HostMatch match = find(walk.hostPath, names[i], kind, used);
        if (match.outcome != HostWalk::Outcome::Found) {
            walk.outcome = match.outcome;
            walk.failedAt = i;
            return walk;
        }
        walk.names.append(match.name);
        // The next name is looked up below the spelling actually found on disk. With an empty list
        // the walk returns the root as Found, with failedAt still -1.
        walk.hostPath = joinHostPath(walk.hostPath, QFile::encodeName(match.name));
    }
    return walk;
}

} // namespace toolkit
