/*
 * Gathers the actions of three tools into one submenu and hands it to the host under its File
 * menu.
 */
#include "lesson/TeachingMenu.h"

#include "lesson/LessonSteps.h"
#include "lesson/WorksheetTool.h"
#include "picture/AnimationTool.h"
#include "window/ToolHost.h"

#include <QMenu>

TeachingMenu::TeachingMenu(ToolHost& host)
    : QObject(&host.window())
    , menu_(new QMenu(tr("Výuka"), host.contextMenu()))
{
    menu_->setAccessibleName(tr("Animace, pracovní list a lekce z kroků"));
    menu_->addAction(host.tool<AnimationTool>().action());
    menu_->addAction(host.tool<WorksheetTool>().action());
    menu_->addSeparator();
    // The menu does not take ownership of actions added this way; the order of the list below is
    // the order of the items.
    const LessonStepsTool::Actions& steps = host.tool<LessonStepsTool>().actions();
    for (QAction* action : {steps.add, steps.window, steps.save, steps.readyMade, steps.next, steps.previous})
        menu_->addAction(action);
    host.add(menu_, ToolHost::Menu::File);
}
