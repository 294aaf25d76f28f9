// Starts the real window with its physics tools, plays the probe's sound
// through the sound server it is given for 500 ticks while the probe, what
// is heard and the carrier change and the sound goes off and on, and closes
// the window. Built with the sanitizers, LeakSanitizer reports at exit
// whatever of the sound's path is left behind.
#include "physics/PhysicsTools.h"
#include "physics/ProbeTool.h"
#include "physics/SoundPlayer.h"
#include "physics/SoundTool.h"
#include "window/ToolHost.h"
#include "tests/leak/LeakRun.h"

#include <QAction>
#include <QMenu>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int ticksToRun = 500;

void changeSound(SoundTool& sound, ProbeTool& probe, int tick)
{
    switch (tick / 50) {
    case 1: probe.place(200); break;
    case 2: sound.heardMenu()->actions().at(1)->trigger(); break;
    case 3: sound.carrierMenu()->actions().back()->trigger(); break;
    case 4: sound.hearAction()->setChecked(false); break;
    case 5: sound.hearAction()->setChecked(true); break;
    case 6: probe.remove(); break; // the sound stops with the probe
    case 7: sound.hearAction()->setChecked(true); break;
    default: break;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    LeakRun run(argc, argv);
    WaveWindow& window = run.window();
    window.host().install({&ToolHost::make<PhysicsTools>});
    auto* tools = &window.host().tool<PhysicsTools>(); // a child of the window
    SoundTool& sound = tools->sound();
    if (!sound.player().unavailableReason().isEmpty()) {
        std::fprintf(stderr, "no sound output: %s\n", qPrintable(sound.player().unavailableReason()));
        return EXIT_FAILURE;
    }
    SetupModel& setup = window.setup();
    setup.setSpeed(1, 3);
    setup.setSpeed(2, 5);
    sound.hearAction()->setChecked(true);
    const bool played = sound.player().isPlaying();

    const int ticks = run.run(ticksToRun, [&](int tick) {
        if (tick % 50 == 0)
            changeSound(sound, tools->probe(), tick);
    });
    std::printf("ticks handled: %d, played: %s, playing at the end: %s\n", ticks, played ? "yes" : "no",
                sound.player().isPlaying() ? "yes" : "no");
    std::fflush(stdout);
    return ticks == ticksToRun && played ? EXIT_SUCCESS : EXIT_FAILURE;
}
