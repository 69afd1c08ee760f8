/*
 * Builds the benchmark's game tree with raw POSIX calls, stopping at the first failure so that the
 * object stays invalid.
 */
#include "InstallationTree.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool makeDirectory(const QString& path) { return ::mkdir(QFile::encodeName(path).constData(), 0755) == 0; }

bool makeMaps(const QString& directory, int count)
{
    if (!makeDirectory(directory))
        return false;
    for (int i = 0; i < count; ++i) {
        // Five zero-padded digits: i = 7 gives map00007.bsp, and creat leaves each file empty.
        const QString path = directory + QStringLiteral("/map%1.bsp").arg(i, 5, 10, QLatin1Char('0'));
        const int file = ::creat(QFile::encodeName(path).constData(), 0644);
        if (file < 0)
            return false;
        ::close(file);
    }
    return true;
}

} // namespace

InstallationTree::InstallationTree(int count)
{
    if (!m_dir.isValid() || !makeDirectory(gameHostPath()))
        return;
    if (!makeDirectory(gameHostPath() + QStringLiteral("/baseq2")) || !makeMaps(gameHostPath() + QStringLiteral("/baseq2/maps"), count))
        return;
    // Counting from 1, beside baseq2: with count 3 this makes mod00001 and mod00002, three
    // subdirectories in all.
    for (int i = 1; i < count; ++i) {
        if (!makeDirectory(gameHostPath() + QStringLiteral("/mod%1").arg(i, 5, 10, QLatin1Char('0'))))
            return;
    }
    // Only this last step can set m_valid.
    m_valid = makeMaps(modHostPath() + QStringLiteral("/maps"), count);
}
