#include "lesson/ProgramTools.h"

#include "lesson/LessonTools.h"
#include "physics/PhysicsTools.h"
#include "picture/LanguageTool.h"
#include "picture/PictureTools.h"

const std::vector<ToolHost::Maker>& programTools()
{
    static const std::vector<ToolHost::Maker> tools{
        &ToolHost::make<PictureTools>,
        &ToolHost::make<LanguageTool>,
        &ToolHost::make<PhysicsTools>,
        [](ToolHost& host) -> QObject* {
            return new LessonTools(host, host.tool<PictureTools>(), host.tool<PhysicsTools>());
        },
    };
    return tools;
}
