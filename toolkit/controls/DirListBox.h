#pragma once

#include "toolkit/controls/Control.h"

#include <QStringList>

class QListView;

namespace toolkit {

class DirectoryRows;

// A directory list. It shows the path's ancestors, indented, and then its subdirectories; a
// double click or Enter on an entry opens it, while the arrow keys and letters only move the
// current row (a letter to the next entry whose name begins with it). Path starts at the
// process's current directory; a drive text ("D:") moves it to that drive's current directory.
// Change fires on each new path, inside the assignment, never for the path it already shows.
class DirListBox : public Control {
public:
    explicit DirListBox(QWidget* parent);

    QString Path() const { return m_path; }
    void setPath(const QString& path);

    // The subdirectories of Path: their number and full paths.
    int ListCount() const;
    // Raises 5 for an index outside 0 to ListCount - 1.
    QString List(int index) const;

    Event onChange;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void show(const QString& path, QStringList subdirectories);
    void open(int row);

    QListView* m_view;
    DirectoryRows* m_rows;
    QString m_path;
};

} // namespace toolkit
