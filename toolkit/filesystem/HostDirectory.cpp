#include "toolkit/filesystem/HostDirectory.h"

#include <QStringDecoder>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>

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

HostKind hostKindOf(const QByteArray& path, int* error)
{
    struct stat status;
    if (::stat(path.constData(), &status) != 0) {
        if (error)
            *error = errno;
        return HostKind::Missing;
    }
    return kindOfStat(status);
}

QByteArray joinHostPath(const QByteArray& directory, QByteArrayView name)
{
    QByteArray path = directory;
    if (!path.endsWith('/'))
        path += '/';
    path.append(name);
    return path;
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

HostDirectory::HostDirectory(const QByteArray& path)
{
    m_dir = ::opendir(path.constData());
    if (!m_dir)
        m_error = errno;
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
