/*
 * A file list over ItemList. show lists the files first and then replaces the items through
 * changeItems. Only after that does it store m_path and m_pattern, so an error from listing leaves
 * the shown list, the path and the pattern as they were.
 */
#include "toolkit/controls/FileListBox.h"

#include "toolkit/filesystem/Drives.h"
#include "toolkit/runtime/RuntimeError.h"
#include "toolkit/controls/TextListModel.h"

namespace toolkit {

FileListBox::FileListBox(QWidget* parent, const QString& pattern)
    : ItemList(parent)
{
    const Drives& drives = Drives::current();
    const QString start = drives.currentDirectory(drives.currentDrive().at(0));
    try {
        show(start, pattern);
    } catch (const RuntimeError&) {
        // A working directory that can be entered but not listed: the list starts there, empty.
        m_path = start;
        // Kept so that a later setPattern lists this directory.
        m_pattern = pattern;
    }
}

void FileListBox::setPath(const QString& path)
{
    // The new directory is listed with the pattern already in use.
    show(Drives::current().resolveDirectory(path), m_pattern);
}

void FileListBox::setPattern(const QString& pattern)
{
    // Relists the shown directory with the new pattern.
    show(m_path, pattern);
}

void FileListBox::show(const QString& directory, const QString& pattern)
{
    QStringList names = Drives::current().files(directory, pattern);
    changeItems([&] { items().replaceAll(std::move(names)); });
    m_path = directory;
    m_pattern = pattern;
}

} // namespace toolkit
