#include "toolkit/filesystem/HostLookup.h"

#include <QFile>

#include <algorithm>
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

// Of names that are equal without regard to case, the first of the kind in case-sensitive order.
template<class Entries>
HostMatch firstOfKind(const Entries& sameNames, HostKind kind)
{
    const QString* first = nullptr;
    for (const auto& entry : sameNames) {
        if (entry.kind == kind && (!first || entry.name < *first))
            first = &entry.name;
    }
    if (!first)
        return { HostWalk::Outcome::Missing, {} };
    return { HostWalk::Outcome::Found, *first };
}

// One name alone: comparing names as the directory is read costs less than keeping them.
HostMatch findIgnoringCase(const QByteArray& directory, const QString& name, HostKind kind)
{
    struct Entry {
        QString name;
        HostKind kind;
    };
    std::vector<Entry> sameNames;
    HostDirectory listing(directory);
    while (listing.next()) {
        const std::optional<QString> entry = windowsName(listing.name());
        if (entry && entry->compare(name, Qt::CaseInsensitive) == 0)
            sameNames.push_back({ *entry, listing.kind() });
    }
    if (listing.error() == EACCES)
        return { HostWalk::Outcome::Denied, {} };
    return firstOfKind(sameNames, kind);
}

HostMatch find(const QByteArray& directory, const QString& name, HostKind kind, HostListings* listings)
{
    const std::optional<QByteArray> exact = hostName(name);
    if (!exact)
        return { HostWalk::Outcome::Missing, {} };
    int error = 0;
    const HostKind exactKind = hostKindOf(joinHostPath(directory, *exact), &error);
    if (exactKind == kind)
        return { HostWalk::Outcome::Found, name };
    if (exactKind == HostKind::Missing && error == EACCES)
        return { HostWalk::Outcome::Denied, {} };
    if (listings)
        return listings->findIgnoringCase(directory, name, kind);
    return findIgnoringCase(directory, name, kind);
}

} // namespace

HostListings::Listing HostListings::read(const QByteArray& directory)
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

HostMatch HostListings::findIgnoringCase(const QByteArray& directory, const QString& name, HostKind kind)
{
    auto listing = m_listings.find(directory);
    if (listing == m_listings.end())
        listing = m_listings.emplace(directory, read(directory)).first;
    if (listing->second.error == EACCES)
        return { HostWalk::Outcome::Denied, {} };
    const auto sameLength = listing->second.byLength.constFind(name.size());
    if (sameLength == listing->second.byLength.constEnd())
        return { HostWalk::Outcome::Missing, {} };
    std::vector<Entry> sameNames;
    for (const Entry& entry : *sameLength) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            sameNames.push_back(entry);
    }
    return firstOfKind(sameNames, kind);
}

HostWalk walkHost(const QByteArray& root, const QStringList& names, HostKind lastKind, HostListings* listings)
{
    HostWalk walk;
    walk.hostPath = root;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const HostKind kind = i + 1 == names.size() ? lastKind : HostKind::Directory;
        const HostMatch match = find(walk.hostPath, names[i], kind, listings);
        if (match.outcome != HostWalk::Outcome::Found) {
            walk.outcome = match.outcome;
            walk.failedAt = i;
            return walk;
        }
        walk.names.append(match.name);
        walk.hostPath = joinHostPath(walk.hostPath, QFile::encodeName(match.name));
    }
    return walk;
}

} // namespace toolkit
