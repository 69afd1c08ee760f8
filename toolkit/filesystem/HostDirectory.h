#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <dirent.h>
#include <fcntl.h>

#include <optional>

namespace toolkit {

// What a host path names, with symbolic links followed.
enum class HostKind { Directory, File, Other, Missing };

// A host path and the directory that a relative one is taken from: the process's working
// directory, or a directory held open (HeldDirectory), which reaches what lies below it without
// searching its ancestors and however long its own path is.
struct HostPath {
    int base = AT_FDCWD;
    QByteArray path;
};

// The host refused, whichever of its two codes it chose.
bool isPermissionDenied(int error);

// The kind of a host path; when it is Missing, error (if given) receives errno.
HostKind hostKindOf(const HostPath& path, int* error = nullptr);

// Whether this process may run a host file, as the permissions of the file and of the way to it
// say.
bool mayRunHostFile(const HostPath& file);

// Whether two host paths name the same file; false when either names nothing.
bool isSameHostFile(const HostPath& a, const HostPath& b);

// "/" + "games" is "/games", not "//games".
HostPath joinHostPath(const HostPath& directory, QByteArrayView name);

// Makes a directory the process's working directory; 0, or errno when it cannot.
int enterHostDirectory(const HostPath& directory);

// A directory held open for the life of the object, by a descriptor that lists nothing and needs
// no right to read; -1 when it could not be opened.
class HeldDirectory {
public:
    explicit HeldDirectory(const QByteArray& path);
    ~HeldDirectory();
    HeldDirectory(const HeldDirectory&) = delete;
    HeldDirectory& operator=(const HeldDirectory&) = delete;

    int descriptor() const { return m_descriptor; }

private:
    int m_descriptor = -1;
};

// A host name as a Windows path can hold it. Nothing for a name with a backslash (it would read
// back as two names) or with bytes that are not UTF-8 (it could not be found again).
std::optional<QString> windowsName(QByteArrayView raw);

// The entries of one host directory, raw and in the order the host gives them, without "." and
// "..". Kinds come from readdir where it knows them, so a large directory costs one stat only
// per entry whose kind it does not tell (links, some file systems).
class HostDirectory {
public:
    explicit HostDirectory(const HostPath& path);
    ~HostDirectory();
    HostDirectory(const HostDirectory&) = delete;
    HostDirectory& operator=(const HostDirectory&) = delete;

    // errno of a failed open or read; 0 while all is well.
    int error() const { return m_error; }

    // Moves to the next entry; false at the end or on a failure (see error()).
    bool next();
    QByteArrayView name() const;
    HostKind kind() const;

private:
    DIR* m_dir = nullptr;
    dirent* m_entry = nullptr;
    int m_error = 0;
};

} // namespace toolkit
