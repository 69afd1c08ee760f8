/*
 * Provides the host primitives that the lookup layer builds on: stat and access checks, joining
 * host paths, entering a directory, holding a directory open, turning raw entry names into Windows
 * names, and listing a directory. Each function that takes a HostPath passes its base descriptor
 * and path to an *at call, so a relative path is taken from a held descriptor, or from the working
 * directory when the base is AT_FDCWD. HostDirectory owns its directory stream from construction
 * to destruction, and name() and kind() read the entry that the last successful next() returned.
 */
#include "toolkit/filesystem/HostDirectory.h"

#include <QStringDecoder>

#include <sys/stat.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace toolkit {

namespace {

HostKind kindOfStat(const struct stat& status)
{
    if (S_ISDIR(status.st_mode))
        return HostKind::Directory;
    if (S_ISREG(status.st_mode))
        return HostKind::File;
    return HostKind::Other;
}

bool isAscii(QByteArrayView raw)
{
    for (const char c : raw) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

} // namespace

bool isPermissionDenied(int error) { return error == EACCES || error == EPERM; }

HostKind hostKindOf(const HostPath& path, int* error)
{
    struct stat status;
    // With flags 0 the call follows symbolic links, so a link to a directory reports Directory,
    // while a dangling link or an unreachable path reports Missing with its errno.
    if (::fstatat(path.base, path.path.constData(), &status, 0) != 0) {
        if (error)
            *error = errno;
        return HostKind::Missing;
    }
    return kindOfStat(status);
}

bool mayRunHostFile(const HostPath& file)
{
    return ::faccessat(file.base, file.path.constData(), X_OK, 0) == 0;
}

bool isSameHostFile(const HostPath& a, const HostPath& b)
{
    struct stat first;
    struct stat second;
    // Two paths are the same file when device and inode agree; if the first stat fails, the second
    // is never made.
    return ::fstatat(a.base, a.path.constData(), &first, 0) == 0
        && ::fstatat(b.base, b.path.constData(), &second, 0) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

HostPath joinHostPath(const HostPath& directory, QByteArrayView name)
{
    // The copy keeps the directory's base, so the joined path is still taken from the same held
    // descriptor.
    HostPath joined = directory;
    if (!joined.path.endsWith('/'))
        joined.path += '/';
    joined.path.append(name);
    return joined;
}

int enterHostDirectory(const HostPath& directory)
{
    // O_PATH needs no right to read the directory, so one that may be searched but not listed can
    // still be entered.
    const int descriptor = ::openat(directory.base, directory.path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    // errno is captured before close() so that closing cannot overwrite it; the descriptor is
    // closed whether fchdir succeeded or not.
    const int error = ::fchdir(descriptor) == 0 ? 0 : errno;
    ::close(descriptor);
    return error;
}

HeldDirectory::HeldDirectory(const QByteArray& path)
    : m_descriptor(::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC))
{
}

HeldDirectory::~HeldDirectory()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

std::optional<QString> windowsName(QByteArrayView raw)
{
    if (raw.contains('\\'))
        return std::nullopt;
    // Most names are ASCII; they need no decoder.
    if (isAscii(raw))
        return QString::fromLatin1(raw);
    // Stateless, so that a sequence cut short at the end counts as an error; an initial byte
    // order mark is part of the name, not a marker to drop.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString name = decoder.decode(raw);
    if (decoder.hasError())
        return std::nullopt;
    return name;
}

HostDirectory::HostDirectory(const HostPath& path)
{
    // Unlike the O_PATH descriptors, this one must be readable, because readdir lists through it.
    const int descriptor = ::openat(path.base, path.path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        m_error = errno;
        return;
    }
    // On success the stream owns the descriptor and closedir() in the destructor closes it; on
    // failure it is still this object's, so it is closed here.
    m_dir = ::fdopendir(descriptor);
    if (!m_dir) {
        m_error = errno;
        ::close(descriptor);
    }
}

HostDirectory::~HostDirectory()
{
    if (m_dir)
        ::closedir(m_dir);
}

bool HostDirectory::next()
{
    if (!m_dir)
        return false;
    for (;;) {
        // readdir returns null both at the end and on failure, and sets errno only on failure, so
        // errno is cleared first and a normal end leaves m_error at 0.
        errno = 0;
        m_entry = ::readdir(m_dir);
        if (!m_entry) {
            m_error = errno;
            return false;
        }
        const char* name = m_entry->d_name;
        if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0)
            return true;
    }
}

QByteArrayView HostDirectory::name() const
{
    // Valid only after next() returned true, and only until the following call to next().
    return QByteArrayView(m_entry->d_name, qsizetype(std::strlen(m_entry->d_name)));
}

HostKind HostDirectory::kind() const
{
    switch (m_entry->d_type) {
    case DT_DIR:
        return HostKind::Directory;
    case DT_REG:
        return HostKind::File;
    case DT_LNK:
    // Links and file systems that report no type are resolved by stat relative to the stream's own
    // descriptor, following the link; a broken link counts as Missing.
    case DT_UNKNOWN: {
        struct stat status;
        if (::fstatat(::dirfd(m_dir), m_entry->d_name, &status, 0) != 0)
            return HostKind::Missing;
        return kindOfStat(status);
    }
    default:
        return HostKind::Other;
    }
}

} // namespace toolkit
