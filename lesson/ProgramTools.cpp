/*
 * Holds the one list of functions that each make a tool for a given host. Makers that ask the host
 * for another tool stand after that tool's own maker, so PictureTools comes first and LessonTools
 * last; keep this when moving lines. The list is built on the first call and shared by reference
 * afterwards.
 */
#include "lesson/ProgramTools.h"

#include "lesson/ClassroomTool.h"
#include "lesson/LessonSteps.h"
#include "lesson/LessonTools.h"
#include "lesson/TeachingMenu.h"
#include "lesson/WorksheetTool.h"
#include "physics/MarkerTool.h"
#include "physics/PhysicsTools.h"
#include "physics/ReflectionTool.h"
#include "physics/StopwatchTool.h"
#include "picture/AnimationTool.h"
#include "picture/LanguageTool.h"
#include "picture/PictureTools.h"

const std::vector<ToolHost::Maker>& programTools()
{
    static const std::vector<ToolHost::Maker> tools{
        &ToolHost::make<PictureTools>,
        [](ToolHost& host) -> QObject* { return new AnimationTool(host, host.tool<PictureTools>()); },
        [](ToolHost& host) -> QObject* { return new WorksheetTool(host, host.tool<PictureTools>()); },
        &ToolHost::make<LessonStepsTool>,
        &ToolHost::make<TeachingMenu>,
        &ToolHost::make<LanguageTool>,
        // Before the physics tools, whose set-ups stay fourth from the menu's end.
        &ToolHost::make<ClassroomTool>,
        &ToolHost::make<ReflectionTool>,
        &ToolHost::make<MarkerTool>,
        &ToolHost::make<StopwatchTool>,
        &ToolHost::make<PhysicsTools>,
        [](ToolHost& host) -> QObject* {
            auto* lessons = new LessonTools(host, host.tool<PictureTools>(), host.tool<PhysicsTools>(),
                                            host.tool<ReflectionTool>());
            // The two tools are joined here because LessonStepsTool is made earlier, when there is
            // no LessonTools to give it.
            host.tool<LessonStepsTool>().connectFiles(*lessons);
            return lessons;
        },
    };
    return tools;
}
