// Starts the real window, lets it handle 1,000 ticks while a few settings
// change, and closes it. Built with the sanitizers, LeakSanitizer reports at
// exit whatever of ours is left behind.
#include "Application.h"
#include "EnterButton.h"
#include "RadioGroup.h"
#include "ScrollBar.h"
#include "WaveWindow.h"
#include "Timer.h"
#include "WaveState.h"

#include <QCheckBox>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int ticksToRun = 1000;

// Every 100 ticks one control changes, so that the frames differ and the
// corrective passes and caption changes run too.
void changeSetting(WaveWindow& form, int tick)
{
    switch (tick / 100) {
    case 1: form.controls().speed1Bar->setValue(7); break;
    case 2: form.controls().speed2Bar->setValue(13); break;
    case 3: form.controls().showResult->setChecked(false); break;
    case 4: form.controls().showWave2->setChecked(false); break;
    case 5: form.controls().baselineGroup->setItemIndex(2); break;
    case 6: form.controls().stopStartButton->click(); break;
    case 7: form.controls().stepForwardButton->click(); break;
    case 8: form.controls().wave1.phase->setValue(100); break;
    default: break;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    wave::WaveState waveState{};
    Application application(argc, argv);
    application.initialize();
    WaveWindow* form = nullptr;
    application.createForm(form, waveState);

    int ticks = 0;
    // Connected after the window's own tick, so it runs after each frame.
    QObject::connect(form->controls().ticker, &Timer::ticked, [&ticks, form] {
        ++ticks;
        if (ticks % 100 == 0)
            changeSetting(*form, ticks);
        if (ticks == ticksToRun) {
            // A tick could still arrive before the loop sees the close.
            form->controls().ticker->setEnabled(false);
            form->close();
        }
    });
    application.run();

    std::printf("ticks handled: %d\n", ticks);
    std::fflush(stdout);
    return ticks == ticksToRun ? EXIT_SUCCESS : EXIT_FAILURE;
}
