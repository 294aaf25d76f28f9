// Soak test: the real window, its 10 ms timer and random user input for many
// minutes; see the README's "Soak test" section.
#include "Application.h"
#include "SoakOptions.h"
#include "SoakRun.h"
#include "WaveWindow.h"
#include "WaveState.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[])
{
    std::string error;
    const std::optional<SoakOptions> options = SoakOptions::parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "korvalis_soak: %s\n%s\n", error.c_str(), SoakOptions::usage());
        return 2;
    }
    std::printf("seed %llu, %lld s, %d actions per second, platform %s\n",
                static_cast<unsigned long long>(options->seed),
                static_cast<long long>(options->duration.count() / 1000), options->actionsPerSecond,
                qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? "default" : qgetenv("QT_QPA_PLATFORM").constData());
    std::fflush(stdout);

    wave::WaveState waveState{};
    int qtArgc = 1;
    Application application(qtArgc, argv);
    application.initialize();
    WaveWindow* Form1 = nullptr;
    application.createForm(Form1, waveState);

    SoakRun run(*Form1, waveState, *options);
    run.start();
    application.run();

    run.report().print();
    return run.report().passed() ? EXIT_SUCCESS : EXIT_FAILURE;
}
