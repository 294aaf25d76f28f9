// Soak test: the real window, its 10 ms timer and random user input for many
// minutes; see the README's "Soak test" section.
#include "widgets/Application.h"
#include "SoakOptions.h"
#include "SoakRun.h"
#include "wave/WaveState.h"
#include "window/WaveWindow.h"
#include "x11driver/XvfbServer.h"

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
    // The window runs on X11, on a virtual screen of its own.
    XvfbServer screen;
    if (!screen.start()) {
        std::fprintf(stderr, "korvalis_soak: %s\n", qPrintable(screen.failure()));
        return 2;
    }
    qputenv("DISPLAY", screen.displayName().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    std::printf("seed %llu, %lld s, %d actions per second, display %s\n",
                static_cast<unsigned long long>(options->seed),
                static_cast<long long>(options->duration.count() / 1000), options->actionsPerSecond,
                qPrintable(screen.displayName()));
    std::fflush(stdout);

    wave::WaveState waveState{};
    int qtArgc = 1;
    Application application(qtArgc, argv);
    application.initialize();
    WaveWindow* window = nullptr;
    application.createForm(window, waveState);

    SoakRun run(*window, waveState, *options);
    run.start();
    application.run();

    run.report().print();
    return run.report().passed() ? EXIT_SUCCESS : EXIT_FAILURE;
}
