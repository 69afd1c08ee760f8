#pragma once
// The one rule for tests that need the permission bits to hold: a process that cannot be held to
// them (root that cannot give up reading every directory) skips the test and says why; and what
// a test locks it opens again when it goes, also when it fails on the way.

#include "support/PermissionBitsApply.h"

#include <QFile>
#include <QString>
#include <QTest>

#define SKIP_UNLESS_PERMISSION_BITS_APPLY(permissionBits)                                                            \
    do {                                                                                                             \
        if (!(permissionBits).isActive())                                                                            \
            QSKIP("This process reads every directory whatever its permission bits, and cannot give that up");       \
    } while (false)

// Gives a host file or directory back the permissions it had when this was made.
class PermissionsRestore {
public:
    explicit PermissionsRestore(const QString& path)
        : m_path(path)
        , m_saved(QFile::permissions(path))
    {
    }
    ~PermissionsRestore() { QFile::setPermissions(m_path, m_saved); }
    PermissionsRestore(const PermissionsRestore&) = delete;
    PermissionsRestore& operator=(const PermissionsRestore&) = delete;

private:
    QString m_path;
    QFile::Permissions m_saved;
};
