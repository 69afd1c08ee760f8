#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace toolkit {

// Windows takes a slash for a backslash between the names of a path.
inline bool isPathSeparator(QChar c) { return c == u'\\' || c == u'/'; }

// A Windows path text taken apart without looking at the disk: "d:games\..\maps" is drive D,
// relative to D's current directory, with the parts "games", "..", "maps".
struct WindowsPath {
    QChar drive;                    // upper-case letter; null when the text names no drive
    bool fromRoot = false;          // a separator follows the drive, so no current directory applies
    QStringList parts;              // names, "." and ".." in order; empty ones (doubled separators) dropped
    bool endsWithSeparator = false; // "C:\Games\" names a directory, never a file

    static WindowsPath parse(const QString& text);
};

// A letter that can name a drive: A to Z in either case, nothing else.
bool isDriveLetter(QChar c);

// The names below a drive's root after walking parts from base: "." stays, ".." goes up but never
// above the root, as Windows does it.
QStringList appendParts(QStringList base, const QStringList& parts);

// The canonical text of a directory below a drive's root: "C:\" for the root itself, otherwise
// "C:\Games\Quake2" with no closing separator.
QString canonicalPathText(QChar drive, const QStringList& names);

} // namespace toolkit
