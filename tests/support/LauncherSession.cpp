#include "support/LauncherSession.h"

#include "toolkit/Process.h"

#include <QTest>

LauncherSession::LauncherSession(const QStringList& arguments)
{
    toolkit::setCommandArguments(arguments);
    m_form = std::make_unique<Form1>();
    m_form->show();
    if (QWidget* shown = m_form->window())
        (void)QTest::qWaitForWindowExposed(shown);
}

LauncherSession::~LauncherSession()
{
    toolkit::setCommandArguments({});
}
