/*
 * A drive combo box. m_shownIndex records the index that Change last fired for. Both a program
 * assignment and a user's choice raise Change only when the index differs from it. setDrive blocks
 * the combo's signals, so its own change never reaches userChose.
 */
#include "toolkit/controls/DriveListBox.h"

#include "toolkit/filesystem/Drives.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace toolkit {

DriveListBox::DriveListBox(QWidget* parent)
    : Control(new QComboBox(parent))
    , m_combo(static_cast<QComboBox*>(widget()))
{
    const Drives& drives = Drives::current();
    m_combo->addItems(drives.driveNames());
    m_shownIndex = m_combo->findText(drives.currentDrive());
    m_combo->setCurrentIndex(m_shownIndex);
    QObject::connect(m_combo, &QComboBox::currentIndexChanged, this, [this](int index) { userChose(index); });
}

QString DriveListBox::Drive() const { return m_combo->currentText(); }

void DriveListBox::setDrive(const QString& drive)
{
    const int index = m_combo->findText(Drives::current().driveOf(drive));
    if (index == m_shownIndex)
        return;
    m_shownIndex = index;
    {
        // Without the blocker, userChose would see the index already recorded and return, yet
        // signals would still run.
        const QSignalBlocker quiet(m_combo);
        m_combo->setCurrentIndex(index);
    }
    raise(onChange);
}

void DriveListBox::userChose(int index)
{
    if (index == m_shownIndex)
        return;
    m_shownIndex = index;
    raiseFromUser(onChange);
}

} // namespace toolkit
