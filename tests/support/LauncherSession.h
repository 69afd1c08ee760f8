#pragma once

#include "launcher/Form1.h"
#include "support/ProgramEndRecorder.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

// Starts the main window as the program does: with the given command-line arguments, then shown.
// The program's end is recorded instead of ending the test (programEnds()).
// The window's controls are reached through form() (the program's own view) or find() (the Qt
// widgets a user works with, by their names: "Dir1", "Text3", "Check1_4", "Option1_2",
// "mnu_q2_run"...).
class LauncherSession {
public:
    explicit LauncherSession(const QStringList& arguments = {}, std::unique_ptr<Form1> form = nullptr);
    ~LauncherSession();

    Form1& form() { return *m_form; }
    const std::vector<int>& programEnds() const { return m_ends.statuses(); }
    QWidget* window() const { return m_form->window(); }

    template<class T = QWidget>
    T* find(const QString& name) const
    {
        return window()->findChild<T*>(name);
    }

private:
    ProgramEndRecorder m_ends;
    std::unique_ptr<Form1> m_form;
};
