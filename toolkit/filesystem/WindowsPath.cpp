/*
 * Takes a Windows path text apart without touching the disk, folds parts into the names below a
 * drive's root, and writes such names back as text. parse keeps "." and ".." among its parts;
 * appendParts is where they are resolved.
 */
#include "toolkit/filesystem/WindowsPath.h"

namespace toolkit {

bool isDriveLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

WindowsPath WindowsPath::parse(const QString& text)
{
    WindowsPath path;
    QStringView rest(text);
    if (rest.size() >= 2 && rest[1] == QLatin1Char(':') && isDriveLetter(rest[0])) {
        path.drive = rest[0].toUpper();
        rest = rest.mid(2);
    }
    // Tested after the drive is cut off, so "C:\x" starts from the root and "C:x" does not.
    path.fromRoot = !rest.isEmpty() && isPathSeparator(rest.front());
    path.endsWithSeparator = !rest.isEmpty() && isPathSeparator(rest.back());

    qsizetype start = 0;
    // Running one index past the end appends the last part, which no separator closes; "a//b/"
    // gives "a" and "b".
    for (qsizetype i = 0; i <= rest.size(); ++i) {
        if (i < rest.size() && !isPathSeparator(rest[i]))
            continue;
        if (i > start)
            path.parts.append(rest.mid(start, i - start).toString());
        start = i + 1;
    }
    return path;
}

QStringList appendParts(QStringList base, const QStringList& parts)
{
    for (const QString& part : parts) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (!base.isEmpty())
                base.removeLast();
            continue;
        }
        base.append(part);
    }
    return base;
}

QString canonicalPathText(QChar drive, const QStringList& names)
{
    QString text = QString(drive) + QLatin1String(":\\");
    text += names.join(QLatin1Char('\\'));
    return text;
}

} // namespace toolkit
