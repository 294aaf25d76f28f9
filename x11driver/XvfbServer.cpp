#include "x11driver/XvfbServer.h"

#include <QFile>
#include <QRandomGenerator>

namespace {

using namespace std::chrono_literals;

// High display numbers, clear of the usual :0 … :99 of desktops and of
// other test runs that count up from zero.
constexpr int firstDisplay = 300;
constexpr int lastDisplay = 899;
constexpr int attempts = 20;

bool displayTaken(int display)
{
    return QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(display))
           || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display));
}

} // namespace

XvfbServer::XvfbServer(QSize screenSize)
    : screenSize_(screenSize)
{
}

bool XvfbServer::start()
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const int display = QRandomGenerator::global()->bounded(firstDisplay, lastDisplay + 1);
        if (!displayTaken(display) && startOn(display))
            return true;
    }
    failure_ = QStringLiteral("Xvfb did not start on any of %1 free display numbers: %2").arg(attempts).arg(failure_);
    return false;
}

// With -displayfd the server writes its display number to our pipe once it
// accepts clients, and exits at once if another server holds the number.
bool XvfbServer::startOn(int display)
{
    const QString screen = QStringLiteral("%1x%2x24").arg(screenSize_.width()).arg(screenSize_.height());
    auto process = std::make_unique<ChildProcess>(
        QStringLiteral("Xvfb"), QStringList{QStringLiteral(":%1").arg(display), QStringLiteral("-displayfd"),
                                            QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                                            screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!process->start(5s)) {
        failure_ = QStringLiteral("cannot run Xvfb");
        return false;
    }
    const QByteArray ready = process->readLine(10s).trimmed();
    if (ready != QByteArray::number(display)) {
        failure_ = QString::fromLocal8Bit(process->takeStandardError()).trimmed();
        return false;
    }
    process_ = std::move(process);
    displayName_ = QStringLiteral(":%1").arg(display);
    return true;
}
