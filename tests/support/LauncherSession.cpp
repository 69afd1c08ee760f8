/*
 * Opens the main window with the given command-line arguments and clears them again when the
 * session ends.
 */
#include "support/LauncherSession.h"

#include "toolkit/process/Process.h"

#include <QTest>

// m_ends is declared before m_form, so program ends are recorded from construction until after the
// form is destroyed.
LauncherSession::LauncherSession(const QStringList& arguments, std::unique_ptr<Form1> form)
    : m_form(form ? std::move(form) : std::make_unique<Form1>())
{
    // Set ahead of initialize() and show(), as at a program start.
    toolkit::setCommandArguments(arguments);
    m_form->initialize();
    m_form->show();
    if (QWidget* shown = m_form->window())
        (void)QTest::qWaitForWindowExposed(shown);
}

LauncherSession::~LauncherSession()
{
    // Emptied so a later session does not inherit these arguments.
    toolkit::setCommandArguments({});
}
