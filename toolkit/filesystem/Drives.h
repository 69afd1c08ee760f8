#pragma once

#include "toolkit/filesystem/HostLookup.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace toolkit {

// One drive letter over a host directory. A drive whose directory is missing is a drive that is
// not ready.
struct DriveMapping {
    QChar letter;     // 'C'
    QString hostRoot; // "/" or "/tmp/x/d"
};

// The Windows view of the host file system that the program sees: drives, Windows paths in one
// canonical form ("C:\Games\quake2", "C:\" at a root), case-insensitive lookup, and a current
// directory per drive.
//
// Every operation that is given a path accepts any text that Windows accepts as one: a drive
// letter in either case or none (the current drive), "\" or "/" as separators, separators in a
// row counting as one, "." and ".." (never above the root), a path without a leading separator
// taken from the drive's current directory, and a bare "D:" meaning that drive's current
// directory. Failures raise RuntimeError and change nothing: 68 for a drive that is not in the
// table or not ready, 76 for a directory that does not exist, 70 for one that cannot be read,
// 53 for a file that does not exist.
//
// Paths are found from their drive's root. The directory the process started in is also held
// open, and what the walk from the root cannot reach of it, its ancestors and what lies below it
// (a parent that may not be searched, a host path beyond the host's limit) is reached from there.
class Drives {
public:
    // The table the program runs with: one drive C: over the host's root directory.
    static std::vector<DriveMapping> hostTable();

    // The table in use. Until install() is called it is hostTable().
    static Drives& current();

    // Replaces the table in use (tests build their own). The current drive becomes C: (or the
    // first drive when the table has no C:); the drive whose root holds the process's working
    // directory starts there, every other drive at its root.
    static void install(std::vector<DriveMapping> table);

    explicit Drives(std::vector<DriveMapping> table);

    // "C:", "D:", ... in letter order.
    QStringList driveNames() const;

    // The drive that a text names by its first character ("d", "D:", "d:\games"), as "D:".
    // Raises 68 when that character names no drive in the table; the drive need not be ready.
    QString driveOf(const QString& text) const;

    // Whether a drive's host directory exists.
    bool isReady(QChar letter) const;

    // The canonical path of an existing directory. A search that resolves many paths passes its
    // `listings`: what it reads of the host's directories is kept there, so that it reads no
    // directory twice.
    QString resolveDirectory(const QString& path, HostListings* listings = nullptr) const;

    // The canonical path of an existing file (not a directory); 53 when there is none.
    QString resolveFile(const QString& path, HostListings* listings = nullptr) const;

    // The canonical path of an existing file that this process may run, as the host's
    // permissions say; nothing when it may not, and raises as resolveFile() does when the path
    // names no file.
    std::optional<QString> resolveRunnableFile(const QString& path, HostListings* listings = nullptr) const;

    // The host path of a canonical path.
    QString hostPath(const QString& canonicalPath) const;

    // The host path by which a process started in the working directory runs an existing file:
    // "./name" when the file lies in the working directory, which reaches it however closed or
    // long the way to it is; its host path otherwise.
    QString hostPathForStart(const QString& file) const;

    // The full canonical paths of the subdirectories of a directory, sorted without regard to
    // case. Hidden entries (a leading dot) and host names that no Windows path can hold (a
    // backslash, bytes that are not UTF-8) are left out.
    QStringList subdirectories(const QString& directory) const;

    // The names of the files of a directory that match a pattern of "*" and "?", compared
    // without regard to case, sorted without regard to case; the same entries are left out.
    QStringList files(const QString& directory, const QString& pattern) const;

    // The current drive, as "C:".
    QString currentDrive() const;
    // Makes the drive named by the text's first character current, and moves the process to
    // that drive's current directory; when that directory has gone, or can no longer be entered,
    // to the drive's root, which then becomes its current directory.
    void setCurrentDrive(const QString& driveText);

    // A drive's current directory, canonical.
    QString currentDirectory(QChar letter) const;
    // Makes the directory its drive's current directory and the process's working directory.
    void setCurrentDirectory(const QString& path);

private:
    struct Drive {
        QString hostRoot;
        QString currentDirectory; // canonical
    };
    // A path taken apart and placed on its drive, before anything is looked up on the host.
    struct Location {
        QChar letter;
        QStringList names; // below the drive's root, "." and ".." already applied
        bool endsWithSeparator = false;
    };
    struct FoundDirectory {
        QString canonicalPath;
        HostPath hostPath;
    };
    struct FoundFile {
        QString canonicalPath;
        HostPath hostPath;
        QString name; // spelled as on disk
    };
    // The directory the process started in, held open.
    struct StartDirectory {
        QChar letter;
        QStringList names; // below the drive's root, spelled as on disk
        std::shared_ptr<const HeldDirectory> held;
    };

    Location locate(const QString& path) const;
    const Drive& readyDrive(QChar letter) const;
    HostWalk walk(const Location& location, HostKind lastKind, HostListings* listings) const;
    std::optional<HostWalk> walkFromStart(const Location& location, HostKind lastKind, HostListings* listings,
                                          qsizetype failedAt) const;
    FoundDirectory findDirectory(const QString& path, HostListings* listings = nullptr) const;
    FoundFile findFile(const QString& path, HostListings* listings = nullptr) const;
    void startAtWorkingDirectory();

    std::map<QChar, Drive> m_drives; // keyed by upper-case letter
    QChar m_currentDrive;
    StartDirectory m_start;
};

} // namespace toolkit
