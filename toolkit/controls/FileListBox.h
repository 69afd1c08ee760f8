#pragma once

#include "toolkit/controls/ItemList.h"

namespace toolkit {

// A file list: the names of the files of a directory that match a pattern. It starts in the
// process's current directory.
class FileListBox : public ItemList {
public:
    explicit FileListBox(QWidget* parent, const QString& pattern = QStringLiteral("*"));

    QString Path() const { return m_path; }
    // Lists the directory anew, also when it is the one shown; nothing is selected afterwards and
    // no Click fires. A directory that does not exist or cannot be read raises an error and the
    // list stays as it was.
    void setPath(const QString& path);

    void setPattern(const QString& pattern);

private:
    void show(const QString& directory, const QString& pattern);

    QString m_path;
    QString m_pattern;
};

} // namespace toolkit
