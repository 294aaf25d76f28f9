#include "Application.h"
#include "PhysicsTools.h"
#include "WaveState.h"
#include "WaveWindow.h"

#include <QIcon>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* noDisplay =
    "korvalis: nelze otevřít okno, není nastaven žádný displej (nastavte DISPLAY nebo WAYLAND_DISPLAY)\n";
constexpr const char* displayUnreachable = "korvalis: nelze otevřít okno, displej %s není dostupný\n";

// The same picture in the sizes a desktop asks for: drawn pixel by pixel at 16
// and 32, rendered from the scalable drawing above that.
QIcon programIcon()
{
    QIcon icon;
    for (const char* file : {":/icons/korvalis-16.xpm", ":/icons/korvalis-32.xpm", ":/icons/korvalis-48.png",
                             ":/icons/korvalis-256.png"})
        icon.addFile(QString::fromLatin1(file));
    return icon;
}

bool displayNamed()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// A display that is named but cannot be reached makes Qt give up with a fatal
// message of several lines; say it in one instead.
void reportPlatformFailure(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return;
    const QByteArray display = qEnvironmentVariableIsEmpty("DISPLAY") ? qgetenv("WAYLAND_DISPLAY") : qgetenv("DISPLAY");
    if (display.isEmpty())
        std::fputs(noDisplay, stderr);
    else
        std::fprintf(stderr, displayUnreachable, display.constData());
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char* argv[])
{
    if (!displayNamed()) {
        std::fputs(noDisplay, stderr);
        return EXIT_FAILURE;
    }
    wave::WaveState waveState{};

    const QtMessageHandler defaultHandler = qInstallMessageHandler(reportPlatformFailure);
    Application application(argc, argv);
    qInstallMessageHandler(defaultHandler);

    application.initialize();
    application.setWindowIcon(programIcon());
    WaveWindow* mainWindow = nullptr;
    application.createForm(mainWindow, waveState);
    new PhysicsTools(*mainWindow, waveState); // a child of the window
    return application.run();
}
