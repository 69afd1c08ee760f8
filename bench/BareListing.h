#pragma once

#include <QByteArray>

#include <string>
#include <vector>

// What listing a directory costs the host alone: readdir, then a byte-wise sort of the names.
// The yardstick that the program's own listings are measured against.
std::vector<std::string> bareListing(const QByteArray& hostPath);
