// Starts the real window, lets it handle 1,000 ticks while a few settings
// change, and closes it. Built with the sanitizers, LeakSanitizer reports at
// exit whatever of ours is left behind.
#include "tests/leak/LeakRun.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int ticksToRun = 1000;

// Every 100 ticks one control changes, so that the frames differ and the
// corrective passes and caption changes run too.
void changeSetting(WaveWindow& window, int tick)
{
    SetupModel& setup = window.setup();
    wave::Setup changed = setup.snapshot();
    switch (tick / 100) {
    case 1: changed.wave1.speed = 7; break;
    case 2: changed.wave2.speed = 13; break;
    case 3: changed.shown[static_cast<std::size_t>(wave::Trace::Result)] = false; break;
    case 4: changed.shown[static_cast<std::size_t>(wave::Trace::Two)] = false; break;
    case 5: changed.baselines = 2; break;
    case 6: changed.running = !changed.running; break;
    case 7: window.stepForward(); return;
    case 8: changed.wave1.phase = 100; break;
    default: return;
    }
    setup.apply(changed);
}

} // namespace

int main(int argc, char* argv[])
{
    LeakRun run(argc, argv);
    WaveWindow& window = run.window();
    const int ticks = run.run(ticksToRun, [&window](int tick) {
        if (tick % 100 == 0)
            changeSetting(window, tick);
    });
    std::printf("ticks handled: %d\n", ticks);
    std::fflush(stdout);
    return ticks == ticksToRun ? EXIT_SUCCESS : EXIT_FAILURE;
}
