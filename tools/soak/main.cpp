// Soak test: the real window with its tools, its 10 ms timer and random user
// input for many minutes; see the README's "Soak test" section.
#include "SoakFiles.h"
#include "SoakOptions.h"
#include "SoakRun.h"
#include "lesson/LessonTools.h"
#include "lesson/ProgramTools.h"
#include "picture/PictureTools.h"
#include "wave/WaveState.h"
#include "widgets/Application.h"
#include "window/ToolHost.h"
#include "window/WaveWindow.h"
#include "x11driver/XvfbServer.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace {

// Qt's messages, each once with how often it came, so that a long run's
// output stays readable (the offscreen platform warns at every raise()).
std::map<std::string, long long>& messages()
{
    static std::map<std::string, long long> counted;
    return counted;
}

void countMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::abort();
    }
    ++messages()[text.toStdString()];
}

void printMessages()
{
    std::printf("Qt's messages:     %zu distinct\n", messages().size());
    for (const auto& [text, count] : messages())
        std::printf("  %7lld  %s\n", count, text.c_str());
}

// A picture the program saved, which opens as the set-up it was saved with,
// and the damaged pictures made from it.
bool makePictures(ToolHost& host, SoakFiles& files)
{
    const QString path = files.path(QStringLiteral("obrázek.png"));
    auto& pictures = host.tool<PictureTools>();
    if (!pictures.writePicture(path, pictures.printPicture()))
        return false;
    files.setKnown(path, {host.tool<LessonTools>().current(), true});
    QString failure;
    if (!files.makeDamagedPictures(path, failure)) {
        std::fprintf(stderr, "korvalis_soak: %s\n", qPrintable(failure));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    std::string error;
    const std::optional<SoakOptions> options = SoakOptions::parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "korvalis_soak: %s\n%s\n", error.c_str(), SoakOptions::usage());
        return 2;
    }
    SoakFiles files;
    QString failure;
    if (!files.make(failure)) {
        std::fprintf(stderr, "korvalis_soak: %s\n", qPrintable(failure));
        return 2;
    }
    // The language chosen in the run is kept in the run's own folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(files.path(QStringLiteral("config"))));
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(files.folder()));
    // The window runs on X11, on a virtual screen of its own, or offscreen.
    std::unique_ptr<XvfbServer> screen;
    if (options->offscreen) {
        // A screen as large as the Xvfb's, so that the window is whole on it.
        const QString screenFile = files.path(QStringLiteral("screen.json"));
        QFile json(screenFile);
        if (!json.open(QIODevice::WriteOnly)
            || json.write(R"({"screens": [{"name": "soak", "x": 0, "y": 0, "width": 1280, "height": 1024,
                              "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   < 0) {
            std::fprintf(stderr, "korvalis_soak: %s: %s\n", qPrintable(screenFile), qPrintable(json.errorString()));
            return 2;
        }
        json.close();
        qputenv("QT_QPA_PLATFORM", QFile::encodeName(QStringLiteral("offscreen:configfile=") + screenFile));
    } else {
        screen = std::make_unique<XvfbServer>();
        if (!screen->start()) {
            std::fprintf(stderr, "korvalis_soak: %s\n", qPrintable(screen->failure()));
            return 2;
        }
        qputenv("DISPLAY", screen->displayName().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    std::printf("seed %llu, %lld s, %d actions per second%s, %s, files in %s\n",
                static_cast<unsigned long long>(options->seed),
                static_cast<long long>(options->duration.count() / 1000), options->actionsPerSecond,
                options->steps > 0 ? (", at most " + std::to_string(options->steps) + " actions").c_str() : "",
                screen ? qPrintable(QStringLiteral("display ") + screen->displayName()) : "offscreen",
                qPrintable(files.folder()));
    std::fflush(stdout);

    qInstallMessageHandler(countMessage);
    wave::WaveState waveState{};
    int qtArgc = 1;
    Application application(qtArgc, argv);
    application.initialize();
    WaveWindow* window = nullptr;
    application.createForm(window, waveState);
    window->host().install(programTools());
    if (!makePictures(window->host(), files))
        return 2;

    SoakRun run(*window, waveState, files, *options);
    run.start();
    application.run();

    printMessages();
    run.report().print();
    return run.report().passed() ? EXIT_SUCCESS : EXIT_FAILURE;
}
