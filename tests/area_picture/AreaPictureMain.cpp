// Writes the drawing area as PNG files: the start picture (the first tick's
// frame; the start set-up stands still), then after 500 ticks of the standing
// wave set-up (waves towards each other) and after 500 ticks of the beats
// set-up (the same direction). The same
// program built for Linux and for Windows must write the same pixels; the
// Windows checks compare the two.
//
// With set-up files after the folder, it writes instead, for each, the
// drawing area of the whole program (every tool installed) once the file is
// opened as a user opens it and one tick has run: NAME.png for NAME.korvalis.
// The browser's checks compare these with the page opened by a link.
#include "lesson/LessonTools.h"
#include "lesson/ProgramTools.h"
#include "widgets/Application.h"
#include "raster/Canvas.h"
#include "widgets/Image.h"
#include "wave/Scenario.h"
#include "physics/ScenarioMenu.h"
#include "widgets/Timer.h"
#include "wave/WaveState.h"
#include "window/ToolHost.h"
#include "window/WaveWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int ticks = 500;
constexpr std::size_t standingWave = 2;
constexpr std::size_t beats = 3;

bool write(const WaveWindow& window, const QDir& folder, const char* name)
{
    const QString file = folder.filePath(QString::fromLatin1(name));
    const bool written = window.drawingArea()->canvas().image().save(file, "png");
    std::printf("%s %s\n", written ? "wrote" : "could not write", qPrintable(QDir::toNativeSeparators(file)));
    return written;
}

void run(WaveWindow& window, int count)
{
    for (int i = 0; i < count; ++i)
        window.onTick();
}

bool writeStartAndScenarios(WaveWindow& window, const QDir& folder)
{
    run(window, 1);
    bool written = write(window, folder, "start.png");
    ScenarioMenu menu(window.host());
    menu.apply(wave::scenarios()[standingWave]);
    run(window, ticks);
    written = write(window, folder, "standing-500.png") && written;
    menu.apply(wave::scenarios()[beats]);
    run(window, ticks);
    return write(window, folder, "beats-500.png") && written;
}

// Each file opened in turn in the same window, as a user would open them.
bool writeSetups(WaveWindow& window, const QDir& folder, const QStringList& files)
{
    window.host().install(programTools());
    LessonTools& lesson = window.host().tool<LessonTools>();
    bool written = true;
    for (const QString& file : files) {
        if (!lesson.openFile(file)) {
            std::fprintf(stderr, "could not open %s\n", qPrintable(file));
            written = false;
            continue;
        }
        QCoreApplication::processEvents();
        run(window, 1);
        const QByteArray name = (QFileInfo(file).completeBaseName() + QStringLiteral(".png")).toUtf8();
        written = write(window, folder, name.constData()) && written;
    }
    return written;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fputs("usage: area_picture FOLDER [SETUP.korvalis...]\n", stderr);
        return EXIT_FAILURE;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    wave::WaveState state{};
    int qtArgc = 1;
    Application application(qtArgc, argv);
    application.initialize();
    WaveWindow* window = nullptr;
    application.createForm(window, state);
    // The ticks come from here, one after another, not from the clock.
    window->ticker()->setEnabled(false);
    window->show();
    QCoreApplication::processEvents();

    QStringList files;
    for (int i = 2; i < argc; ++i)
        files << QString::fromLocal8Bit(argv[i]);
    const bool written = files.isEmpty() ? writeStartAndScenarios(*window, folder)
                                         : writeSetups(*window, folder, files);
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
