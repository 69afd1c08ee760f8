#include "toolkit/controls/CheckBox.h"

#include "toolkit/controls/ClassicStyle.h"
#include "toolkit/runtime/RuntimeError.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace toolkit {

namespace {

// Qt's tri-state box cycles through the partial state on a click; ours only toggles.
class ToggleCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

} // namespace

CheckBox::CheckBox(QWidget* parent, const QString& caption)
    : Control(new ToggleCheckBox(caption, parent))
    , m_box(static_cast<QCheckBox*>(widget()))
{
    m_box->setStyle(classicStyle());
    m_box->setTristate(true);
    QObject::connect(m_box, &QCheckBox::clicked, this, [this] { raiseFromUser(onClick); });
}

int CheckBox::Value() const
{
    switch (m_box->checkState()) {
    case Qt::Unchecked:
        return 0;
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    }
    return 0;
}

void CheckBox::setValue(int value)
{
    // Any other number would silently grey the box.
    if (value < 0 || value > 2)
        throw errors::invalidPropertyValue(QString::number(value));
    const QSignalBlocker quiet(m_box);
    m_box->setCheckState(value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

} // namespace toolkit
