#include "toolkit/filesystem/HostLookup.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

namespace toolkit {

namespace {

struct Match {
    HostWalk::Outcome outcome;
    QString name;
};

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

Match findIgnoringCase(const QByteArray& directory, const QString& name, HostKind kind)
{
    HostDirectory listing(directory);
    struct Candidate {
        QString name;
        HostKind kind;
    };
    std::vector<Candidate> candidates;
    while (listing.next()) {
        const std::optional<QString> entry = windowsName(listing.name());
        if (entry && entry->compare(name, Qt::CaseInsensitive) == 0)
            candidates.push_back({ *entry, listing.kind() });
    }
    if (listing.error() == EACCES)
        return { HostWalk::Outcome::Denied, {} };

    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.name < b.name; });
    const auto found = std::find_if(candidates.begin(), candidates.end(),
                                    [kind](const Candidate& c) { return c.kind == kind; });
    if (found == candidates.end())
        return { HostWalk::Outcome::Missing, {} };
    return { HostWalk::Outcome::Found, found->name };
}

Match find(const QByteArray& directory, const QString& name, HostKind kind)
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
    return findIgnoringCase(directory, name, kind);
}

} // namespace

HostWalk walkHost(const QByteArray& root, const QStringList& names, HostKind lastKind)
{
    HostWalk walk;
    walk.hostPath = root;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const HostKind kind = i + 1 == names.size() ? lastKind : HostKind::Directory;
        const Match match = find(walk.hostPath, names[i], kind);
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
