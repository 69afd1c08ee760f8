#pragma once

#include "toolkit/controls/Control.h"

class QComboBox;

namespace toolkit {

// A drive list: the drives of the drive table, one of them chosen. It starts at the process's
// current drive. Drive reads "C:" and takes "C:" or one letter, in either case; a text that names
// no drive of the table raises 68. A drive that is not ready can be chosen. Change fires on each
// new drive, inside the assignment, never for the drive it already shows.
class DriveListBox : public Control {
public:
    explicit DriveListBox(QWidget* parent);

    QString Drive() const;
    void setDrive(const QString& drive);

    Event onChange;

private:
    void userChose(int index);

    QComboBox* m_combo;
    int m_shownIndex = -1; // the index that the last Change was raised for
};

} // namespace toolkit
