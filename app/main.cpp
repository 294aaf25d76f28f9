#include "app/CommandLine.h"
#include "app/ParentConsole.h"
#include "app/ProgramArguments.h"
#include "app/StartupMessages.h"
#include "lesson/LessonTools.h"
#include "lesson/ProgramTools.h"
#include "wave/WaveState.h"
#include "widgets/Application.h"
#include "window/ToolHost.h"
#include "window/WaveWindow.h"

#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char* help = "Použití: korvalis [--help | --version | [--] SOUBOR]\n"
                             "\n"
                             "Výuková pomůcka: jak se sčítají dvě postupné vlny. Program otevře své okno\n"
                             "a ovládá se v něm.\n"
                             "\n"
                             "  SOUBOR     otevře okno s nastavením ze souboru: nastavení .korvalis nebo\n"
                             "             obrázek PNG či SVG uložený programem; nejvýš jeden soubor\n"
                             "  --         ukončí volby, další argument je soubor (i začíná-li pomlčkou)\n"
                             "  --help     vypíše tuto nápovědu a skončí\n"
                             "  --version  vypíše verzi programu a skončí\n";

constexpr int usageFailure = 2;

// The window's icon is the picture drawn pixel by pixel in the 16-colour
// palette, in the two sizes it is drawn in.
QIcon programIcon()
{
    QIcon icon;
    for (const char* file : {":/icons/korvalis-16.xpm", ":/icons/korvalis-32.xpm"})
        icon.addFile(QString::fromLatin1(file));
    return icon;
}

// Answers --help and --version, refuses any other argument; -1 when the
// program is to run.
int answer(const CommandLine& commandLine)
{
    if (commandLine.action() != CommandLine::Action::Run)
        useParentConsole();
    switch (commandLine.action()) {
    case CommandLine::Action::Help:
        std::fputs(help, stdout);
        return EXIT_SUCCESS;
    case CommandLine::Action::Version:
        std::fputs("korvalis " KORVALIS_VERSION "\n", stdout);
        return EXIT_SUCCESS;
    case CommandLine::Action::Refuse:
        std::fprintf(stderr, "korvalis: neznámý argument „%s“ (program bere jen --help, --version a jeden soubor)\n",
                     CommandLine::printable(commandLine.refused()).c_str());
        return usageFailure;
    case CommandLine::Action::TooManyFiles:
        std::fprintf(stderr, "korvalis: program otevře jen jeden soubor, dostal „%s“ i „%s“\n",
                     CommandLine::printable(commandLine.file()).c_str(),
                     CommandLine::printable(commandLine.refused()).c_str());
        return usageFailure;
    case CommandLine::Action::Run:
        break;
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments = programArguments(argc, argv);
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments)
        pointers.push_back(argument.c_str());
    const CommandLine commandLine(static_cast<int>(pointers.size()), pointers.data());
    if (const int status = answer(commandLine); status >= 0)
        return status;
    if (!StartupMessages::displayNamed())
        return EXIT_FAILURE;
    wave::WaveState waveState{};

    // Qt sees only the program's name: no option of its own changes the window.
    int qtArgc = 1;
    StartupMessages startupMessages;
    Application application(qtArgc, argv);
    startupMessages.finish();

    application.initialize();
    application.setWindowIcon(programIcon());
    WaveWindow* mainWindow = nullptr;
    application.createForm(mainWindow, waveState);
    ToolHost& host = mainWindow->host();
    host.install(programTools()); // the window owns them
    // Opened once the window is shown, so that a probe finds its place beside
    // it and an error box stands over it.
    if (!commandLine.file().empty()) {
        const QString file = fileNameOf(commandLine.file());
        LessonTools* lesson = &host.tool<LessonTools>();
        QTimer::singleShot(0, lesson, [lesson, file] { lesson->openFile(file); });
    }
    return application.run();
}
