// Starts the real window, lets it handle 1,000 ticks while a few settings
// change, and closes it. Built with the sanitizers, LeakSanitizer reports at
// exit whatever of ours is left behind.
#include "Application.h"
#include "BitBtn.h"
#include "RadioGroup.h"
#include "ScrollBar.h"
#include "TForm1.h"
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
void changeSetting(TForm1& form, int tick)
{
    switch (tick / 100) {
    case 1: form.ScrollBar7->setPosition(7); break;
    case 2: form.ScrollBar8->setPosition(13); break;
    case 3: form.CheckBox3->setChecked(false); break;
    case 4: form.CheckBox2->setChecked(false); break;
    case 5: form.RadioGroup2->setItemIndex(2); break;
    case 6: form.BitBtn1->click(); break;
    case 7: form.BitBtn2->click(); break;
    case 8: form.ScrollBar3->setPosition(100); break;
    default: break;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    WaveState waveState{};
    Application application(argc, argv);
    application.initialize();
    TForm1* form = nullptr;
    application.createForm(form, waveState);

    int ticks = 0;
    const Handler tick = form->Timer1->onTimer();
    form->Timer1->setOnTimer([&ticks, tick, form](QObject* sender) {
        tick(sender);
        ++ticks;
        if (ticks % 100 == 0)
            changeSetting(*form, ticks);
        if (ticks == ticksToRun)
            form->close();
    });
    application.run();

    std::printf("ticks handled: %d\n", ticks);
    std::fflush(stdout);
    return ticks == ticksToRun ? EXIT_SUCCESS : EXIT_FAILURE;
}
