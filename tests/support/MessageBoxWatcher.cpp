/*
 * Polls every 10 ms for an active modal message box, records what it shows, and dismisses it.
 */
#include "support/MessageBoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

MessageBoxWatcher::MessageBoxWatcher()
{
    m_timer.setInterval(10);
    // A timer still fires inside the box's own modal event loop, so polling reaches boxes that
    // block the test.
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
    m_timer.start();
}

void MessageBoxWatcher::answer()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A box that is not visible waits for a later tick.
    if (!box || !box->isVisible())
        return;
    // The text's font is taken from this label when present, else the box's own font.
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    m_seen.push_back({ box->windowTitle(), box->text(), box->icon() != QMessageBox::NoIcon,
                       static_cast<int>(box->buttons().size()), box->width(), label ? label->font() : box->font() });
    // A box without OK is rejected, so no box stays open either way.
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok)
        QTest::mouseClick(ok, Qt::LeftButton);
    else
        box->reject();
}
