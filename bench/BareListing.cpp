/*
 * Reads a directory's names with readdir, without "." and "..", and sorts them byte-wise; a
 * directory that cannot be opened gives an empty list.
 */
#include "BareListing.h"

#include <dirent.h>

#include <algorithm>
#include <cstring>

std::vector<std::string> bareListing(const QByteArray& hostPath)
{
    std::vector<std::string> names;
    DIR* directory = ::opendir(hostPath.constData());
    if (!directory)
        return names;
    while (const dirent* entry = ::readdir(directory)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    ::closedir(directory);
    // Plain char order, so "Zeta" sorts before "alpha".
    std::sort(names.begin(), names.end());
    return names;
}
