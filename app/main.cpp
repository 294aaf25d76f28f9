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
#include <QSettings>
#include <QTimer>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char* const help = QT_TRANSLATE_NOOP("CommandLine",
    "Použití: korvalis [-h | --help | --version | --lang cs|en | [--] SOUBOR]\n"
    "\n"
    "Výuková pomůcka: jak se sčítají dvě postupné vlny. Program otevře své okno\n"
    "a ovládá se v něm. Nástroje (obrázek, promítání, barvy, obálka, sonda a její\n"
    "zvuk, připravené pokusy, nastavení v souborech) jsou v hlavní nabídce nahoře\n"
    "v okně a v nabídce kreslicí plochy (pravé tlačítko myši, klávesa nabídky nebo\n"
    "Shift+F10); F1 vypíše všechny klávesy.\n"
    "\n"
    "  SOUBOR     otevře okno s nastavením ze souboru: nastavení .korvalis nebo\n"
    "             obrázek PNG či SVG uložený programem; nejvýš jeden soubor\n"
    "  --         ukončí volby, další argument je soubor (i začíná-li pomlčkou)\n"
    "  --lang cs|en\n"
    "             texty programu česky nebo anglicky, jen pro toto spuštění\n"
    "             (jinak jazyk zvolený v programu, zpočátku čeština)\n"
    "  -h, --help vypíše tuto nápovědu a skončí\n"
    "  --version  vypíše verzi programu a skončí\n");
const char* const unknownArgument =
    QT_TRANSLATE_NOOP("CommandLine", "korvalis: neznámý argument „%1“ "
                                     "(program bere jen --help, --version, --lang cs|en a jeden soubor)\n");
const char* const tooManyFiles =
    QT_TRANSLATE_NOOP("CommandLine", "korvalis: program otevře jen jeden soubor, dostal „%1“ i „%2“\n");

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

// The language of this run: the command line's, else the one the user chose
// in the program, else Czech.
Language::Kind languageOf(const CommandLine& commandLine)
{
    if (const auto asked = Language::fromCode(QString::fromStdString(commandLine.language())))
        return *asked;
    return Language::saved(*Language::settings());
}

// A text of the command line in the language, before the application exists.
class Texts {
public:
    explicit Texts(Language::Kind language)
        : language_(language)
    {
    }
    QByteArray operator()(const char* source) const
    {
        return Language::translate(language_, "CommandLine", source).toUtf8();
    }
    static QString quoted(const std::string& argument)
    {
        return QString::fromStdString(CommandLine::printable(argument));
    }

private:
    Language::Kind language_;
};

// Answers --help and --version, refuses any other argument; -1 when the
// program is to run.
int answer(const CommandLine& commandLine)
{
    const Texts text(languageOf(commandLine));
    if (commandLine.action() != CommandLine::Action::Run)
        useParentConsole();
    switch (commandLine.action()) {
    case CommandLine::Action::Help:
        std::fputs(text(help).constData(), stdout);
        return EXIT_SUCCESS;
    case CommandLine::Action::Version:
        std::fputs("korvalis " KORVALIS_VERSION "\n", stdout);
        return EXIT_SUCCESS;
    case CommandLine::Action::Refuse:
        std::fputs(QString::fromUtf8(text(unknownArgument)).arg(Texts::quoted(commandLine.refused())).toUtf8(), stderr);
        return usageFailure;
    case CommandLine::Action::TooManyFiles:
        std::fputs(QString::fromUtf8(text(tooManyFiles))
                       .arg(Texts::quoted(commandLine.file()), Texts::quoted(commandLine.refused()))
                       .toUtf8(),
                   stderr);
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
    const Language::Kind language = languageOf(commandLine);
    if (!StartupMessages::displayNamed(language))
        return EXIT_FAILURE;
    wave::WaveState waveState{};

    // Qt sees only the program's name: no option of its own changes the window.
    int qtArgc = 1;
    StartupMessages startupMessages(language);
    Application application(qtArgc, argv);
    startupMessages.finish();

    application.initialize(language);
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
