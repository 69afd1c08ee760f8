#include "toolkit/filesystem/Drives.h"

#include "toolkit/filesystem/HostDirectory.h"
#include "toolkit/filesystem/HostLookup.h"
#include "toolkit/runtime/RuntimeError.h"
#include "toolkit/filesystem/WildcardPattern.h"
#include "toolkit/filesystem/WindowsPath.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace toolkit {

namespace {

QString driveName(QChar letter) { return QString(letter) + QLatin1Char(':'); }

// Absolute, so that a relative root keeps its meaning after the working directory changes.
QString absoluteRoot(const QString& hostRoot)
{
    if (hostRoot.isEmpty())
        return hostRoot;
    return QDir::cleanPath(QDir(hostRoot).absolutePath());
}

QByteArray hostBytes(const QString& hostPath) { return QFile::encodeName(hostPath); }

std::optional<QByteArray> realPath(const QByteArray& path)
{
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.constData(), nullptr), &std::free);
    if (!resolved)
        return std::nullopt;
    return QByteArray(resolved.get());
}

std::optional<QByteArray> workingDirectory()
{
    std::unique_ptr<char, decltype(&std::free)> directory(::getcwd(nullptr, 0), &std::free);
    if (!directory)
        return std::nullopt;
    return QByteArray(directory.get());
}

// The names below a (real) root at which a (real) host directory lies; nothing when it lies
// elsewhere or a name on the way is one that no Windows path can hold.
std::optional<QStringList> namesBelow(const QByteArray& root, const QByteArray& directory)
{
    QByteArray rest;
    if (root == "/")
        rest = directory.mid(1);
    else if (directory == root)
        rest = {};
    else if (directory.startsWith(root + '/'))
        rest = directory.mid(root.size() + 1);
    else
        return std::nullopt;

    QStringList names;
    for (const QByteArray& raw : rest.split('/')) {
        if (raw.isEmpty())
            continue;
        const std::optional<QString> name = windowsName(raw);
        if (!name)
            return std::nullopt;
        names.append(*name);
    }
    return names;
}

RuntimeError accessError(int error, const QString& subject)
{
    return isPermissionDenied(error) ? errors::permissionDenied(subject) : errors::pathNotFound(subject);
}

// Raises what Windows reports for a walk that did not find a directory (or, with the kind File,
// a file) named by `path`.
void raiseUnlessFound(const HostWalk& walk, const QString& path, HostKind kind, qsizetype nameCount)
{
    switch (walk.outcome) {
    case HostWalk::Outcome::Found:
        return;
    case HostWalk::Outcome::Denied:
        throw errors::permissionDenied(path);
    case HostWalk::Outcome::Missing:
    case HostWalk::Outcome::TooLong:
        // A missing directory on the way is a missing path, as Windows reports it.
        if (kind == HostKind::File && walk.failedAt + 1 == nameCount)
            throw errors::fileNotFound(path);
        throw errors::pathNotFound(path);
    }
}

// How many names two lists share from their start, compared exactly.
qsizetype sharedStart(const QStringList& a, const QStringList& b)
{
    qsizetype shared = 0;
    while (shared < a.size() && shared < b.size() && a[shared] == b[shared])
        ++shared;
    return shared;
}

// The visible entries of one kind in a host directory, sorted without regard to case (ties in
// case-sensitive order, so the order never depends on the host's).
QStringList visibleEntries(const HostPath& hostPath, const QString& subject, HostKind kind,
                           const WildcardPattern* pattern)
{
    struct Entry {
        QString folded;
        QString name;
    };
    std::vector<Entry> found;
    HostDirectory listing(hostPath);
    while (listing.next()) {
        const QByteArrayView raw = listing.name();
        if (raw.startsWith('.'))
            continue;
        std::optional<QString> name = windowsName(raw);
        if (!name)
            continue;
        QString folded = name->toCaseFolded();
        // The kind last: it may cost a stat, the pattern never does.
        if (pattern && !pattern->matchesCaseFolded(folded))
            continue;
        if (listing.kind() != kind)
            continue;
        found.push_back({ std::move(folded), std::move(*name) });
    }
    if (listing.error() != 0)
        throw accessError(listing.error(), subject);

    std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
        const int order = a.folded.compare(b.folded);
        return order != 0 ? order < 0 : a.name < b.name;
    });
    QStringList names;
    names.reserve(qsizetype(found.size()));
    for (Entry& entry : found)
        names.append(std::move(entry.name));
    return names;
}

} // namespace

std::vector<DriveMapping> Drives::hostTable()
{
    return { { QLatin1Char('C'), QStringLiteral("/") } };
}

Drives& Drives::current()
{
    static Drives drives(hostTable());
    return drives;
}

void Drives::install(std::vector<DriveMapping> table)
{
    // Assigned in place: references that callers hold to current() stay valid.
    current() = Drives(std::move(table));
}

Drives::Drives(std::vector<DriveMapping> table)
{
    for (const DriveMapping& mapping : table) {
        if (!isDriveLetter(mapping.letter))
            throw errors::invalidCall(QString(mapping.letter));
        const QChar letter = mapping.letter.toUpper();
        m_drives.emplace(letter, Drive { absoluteRoot(mapping.hostRoot), canonicalPathText(letter, {}) });
    }
    if (m_drives.empty())
        return;
    m_currentDrive = m_drives.count(QLatin1Char('C')) ? QLatin1Char('C') : m_drives.begin()->first;
    startAtWorkingDirectory();
}

// The current drive starts at the working directory when its root holds it; otherwise the drive
// with the deepest root that holds it does (the working directory then lies on no current drive,
// which is how the process may have been started).
void Drives::startAtWorkingDirectory()
{
    const std::optional<QByteArray> working = workingDirectory();
    if (!working)
        return;
    QChar chosen;
    QStringList chosenNames;
    qsizetype chosenDepth = -1;
    for (const auto& [letter, drive] : m_drives) {
        const std::optional<QByteArray> root = realPath(hostBytes(drive.hostRoot));
        if (!root)
            continue;
        const std::optional<QStringList> names = namesBelow(*root, *working);
        if (!names)
            continue;
        if (letter == m_currentDrive) {
            chosen = letter;
            chosenNames = *names;
            break;
        }
        if (root->size() > chosenDepth) {
            chosen = letter;
            chosenNames = *names;
            chosenDepth = root->size();
        }
    }
    if (chosen.isNull())
        return;
    m_drives[chosen].currentDirectory = canonicalPathText(chosen, chosenNames);
    auto held = std::make_shared<const HeldDirectory>(QByteArrayLiteral("."));
    if (held->descriptor() >= 0)
        m_start = { chosen, chosenNames, std::move(held) };
}

QStringList Drives::driveNames() const
{
    QStringList names;
    for (const auto& entry : m_drives)
        names.append(driveName(entry.first));
    return names;
}

QString Drives::driveOf(const QString& text) const
{
    if (text.isEmpty() || !isDriveLetter(text.front()))
        throw errors::deviceUnavailable(text);
    const QChar letter = text.front().toUpper();
    if (!m_drives.count(letter))
        throw errors::deviceUnavailable(driveName(letter));
    return driveName(letter);
}

bool Drives::isReady(QChar letter) const
{
    const auto drive = m_drives.find(letter.toUpper());
    return drive != m_drives.end() && hostKindOf({ AT_FDCWD, hostBytes(drive->second.hostRoot) }) == HostKind::Directory;
}

Drives::Location Drives::locate(const QString& path) const
{
    if (path.isEmpty())
        throw errors::pathNotFound(path);
    const WindowsPath parsed = WindowsPath::parse(path);
    const QChar letter = parsed.drive.isNull() ? m_currentDrive : parsed.drive;
    const auto drive = m_drives.find(letter);
    if (drive == m_drives.end())
        throw errors::deviceUnavailable(letter.isNull() ? path : driveName(letter));

    QStringList base;
    if (!parsed.fromRoot)
        base = WindowsPath::parse(drive->second.currentDirectory).parts;
    return { letter, appendParts(std::move(base), parsed.parts), parsed.endsWithSeparator };
}

const Drives::Drive& Drives::readyDrive(QChar letter) const
{
    const auto drive = m_drives.find(letter.toUpper());
    if (drive == m_drives.end() || !isReady(letter))
        throw errors::deviceUnavailable(driveName(letter.toUpper()));
    return drive->second;
}

// From the drive's root first, so that a directory renamed since is not found by its old name;
// what that walk may not search, or cannot name in one host path, from the start directory.
HostWalk Drives::walk(const Location& location, HostKind lastKind, HostListings* listings) const
{
    const Drive& drive = readyDrive(location.letter);
    const HostWalk fromRoot = walkHost({ AT_FDCWD, hostBytes(drive.hostRoot) }, location.names, lastKind, listings);
    if (fromRoot.outcome != HostWalk::Outcome::Denied && fromRoot.outcome != HostWalk::Outcome::TooLong)
        return fromRoot;
    return walkFromStart(location, lastKind, listings, fromRoot.failedAt).value_or(fromRoot);
}

// Nothing when the name the walk from the root failed at is not on the start directory's own way
// (itself and its ancestors): only that way is known to lead where the names say.
std::optional<HostWalk> Drives::walkFromStart(const Location& location, HostKind lastKind, HostListings* listings,
                                              qsizetype failedAt) const
{
    if (!m_start.held || location.letter != m_start.letter)
        return std::nullopt;
    // The last name is looked for as its kind, so it is never taken from the way unless that kind
    // is a directory.
    const qsizetype lastOnTheWay = lastKind == HostKind::Directory ? location.names.size() : location.names.size() - 1;
    const qsizetype shared = std::min(sharedStart(location.names, m_start.names), lastOnTheWay);
    if (shared <= failedAt)
        return std::nullopt;

    HostPath from { m_start.held->descriptor(), QByteArrayLiteral(".") };
    for (qsizetype depth = m_start.names.size(); depth > shared; --depth)
        from = joinHostPath(from, "..");
    HostWalk walk = walkHost(from, location.names.mid(shared), lastKind, listings);
    walk.names = m_start.names.mid(0, shared) + walk.names;
    if (walk.outcome != HostWalk::Outcome::Found)
        walk.failedAt += shared;
    return walk;
}

Drives::FoundDirectory Drives::findDirectory(const QString& path, HostListings* listings) const
{
    const Location location = locate(path);
    const HostWalk found = walk(location, HostKind::Directory, listings);
    raiseUnlessFound(found, path, HostKind::Directory, location.names.size());
    return { canonicalPathText(location.letter, found.names), found.hostPath };
}

QString Drives::resolveDirectory(const QString& path, HostListings* listings) const
{
    return findDirectory(path, listings).canonicalPath;
}

Drives::FoundFile Drives::findFile(const QString& path, HostListings* listings) const
{
    if (path.isEmpty())
        throw errors::fileNotFound(path);
    const Location location = locate(path);
    readyDrive(location.letter);
    if (location.names.isEmpty() || location.endsWithSeparator)
        throw errors::fileNotFound(path);
    const HostWalk found = walk(location, HostKind::File, listings);
    raiseUnlessFound(found, path, HostKind::File, location.names.size());
    return { canonicalPathText(location.letter, found.names), found.hostPath, found.names.last() };
}

QString Drives::resolveFile(const QString& path, HostListings* listings) const
{
    return findFile(path, listings).canonicalPath;
}

// Through the host path the walk found, so that a file reached only from the start directory is
// judged as well as any other.
std::optional<QString> Drives::resolveRunnableFile(const QString& path, HostListings* listings) const
{
    FoundFile found = findFile(path, listings);
    if (!mayRunHostFile(found.hostPath))
        return std::nullopt;
    return std::move(found.canonicalPath);
}

QString Drives::hostPath(const QString& canonicalPath) const
{
    const Location location = locate(canonicalPath);
    const QString& root = m_drives.at(location.letter).hostRoot;
    if (location.names.isEmpty())
        return root;
    const QString separator = root.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/");
    return root + separator + location.names.join(QLatin1Char('/'));
}

QString Drives::hostPathForStart(const QString& file) const
{
    const FoundFile found = findFile(file);
    const HostPath inWorkingDirectory { AT_FDCWD, QFile::encodeName(found.name) };
    if (isSameHostFile(found.hostPath, inWorkingDirectory))
        return QStringLiteral("./") + found.name;
    return hostPath(found.canonicalPath);
}

QStringList Drives::subdirectories(const QString& directory) const
{
    const FoundDirectory found = findDirectory(directory);
    QStringList paths = visibleEntries(found.hostPath, found.canonicalPath, HostKind::Directory, nullptr);
    QString prefix = found.canonicalPath;
    if (!prefix.endsWith(QLatin1Char('\\')))
        prefix += QLatin1Char('\\');
    for (QString& path : paths)
        path.prepend(prefix);
    return paths;
}

QStringList Drives::files(const QString& directory, const QString& pattern) const
{
    const FoundDirectory found = findDirectory(directory);
    const WildcardPattern wildcard(pattern);
    return visibleEntries(found.hostPath, found.canonicalPath, HostKind::File, &wildcard);
}

QString Drives::currentDrive() const
{
    if (m_currentDrive.isNull())
        throw errors::deviceUnavailable({});
    return driveName(m_currentDrive);
}

void Drives::setCurrentDrive(const QString& driveText)
{
    const QChar letter = driveOf(driveText).front();
    const QString remembered = readyDrive(letter).currentDirectory;
    // A folder remembered from earlier may have gone since; that is no reason to refuse the
    // drive, which then starts again at its root.
    try {
        setCurrentDirectory(remembered);
    } catch (const RuntimeError&) {
        setCurrentDirectory(canonicalPathText(letter, {}));
    }
    m_currentDrive = letter;
}

QString Drives::currentDirectory(QChar letter) const
{
    return readyDrive(letter).currentDirectory;
}

void Drives::setCurrentDirectory(const QString& path)
{
    const FoundDirectory found = findDirectory(path);
    if (const int error = enterHostDirectory(found.hostPath))
        throw accessError(error, found.canonicalPath);
    m_drives[found.canonicalPath.front()].currentDirectory = found.canonicalPath;
}

} // namespace toolkit
