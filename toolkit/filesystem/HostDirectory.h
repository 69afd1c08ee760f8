#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <dirent.h>

#include <optional>

namespace toolkit {

// What a host path names, with symbolic links followed.
enum class HostKind { Directory, File, Other, Missing };

// The kind of a host path; when it is Missing, error (if given) receives errno.
HostKind hostKindOf(const QByteArray& path, int* error = nullptr);

// "/" + "games" is "/games", not "//games".
QByteArray joinHostPath(const QByteArray& directory, QByteArrayView name);

// A host name as a Windows path can hold it. Nothing for a name with a backslash (it would read
// back as two names) or with bytes that are not UTF-8 (it could not be found again).
std::optional<QString> windowsName(QByteArrayView raw);

// The entries of one host directory, raw and in the order the host gives them, without "." and
// "..". Kinds come from readdir where it knows them, so a large directory costs one stat only
// per entry whose kind it does not tell (links, some file systems).
class HostDirectory {
public:
    explicit HostDirectory(const QByteArray& path);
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
