/*
 * While installed, handle sends Qt's messages to take on the watching object, which remembers a
 * display failure or the latest platform message and passes other messages to the earlier handler.
 * A fatal message goes to fail, which picks its Czech line from what was remembered and ends the
 * process. finish puts the earlier handler back.
 */
#include "app/StartupMessages.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* displayUnreachable = "korvalis: nelze otevřít okno, displej %s není dostupný\n";
constexpr const char* platformFailure = "korvalis: nelze otevřít okno: %s\n";

// What the X11 and Wayland plugins say when their display cannot be opened,
// and the variable that names that display.
struct DisplayFailure {
    const char* category;
    const char* opening;
    const char* variable;
};
constexpr DisplayFailure displayFailures[] = {
    {"qt.qpa.xcb", "could not connect to display", "DISPLAY"},
    {"qt.qpa.wayland", "Failed to create wl_display", "WAYLAND_DISPLAY"},
};

QByteArray displayVariable(const QMessageLogContext& context, const QString& message)
{
    const QByteArray category(context.category ? context.category : "");
    for (const DisplayFailure& failure : displayFailures) {
        if (category == failure.category && message.startsWith(QLatin1String(failure.opening)))
            return failure.variable;
    }
    return {};
}

} // namespace

StartupMessages* StartupMessages::watching_ = nullptr;

StartupMessages::StartupMessages()
    : previous_(qInstallMessageHandler(handle))
{
    watching_ = this;
}

StartupMessages::~StartupMessages()
{
    finish();
}

void StartupMessages::finish()
{
    // The destructor calls this again after an explicit finish; the second call must leave the
    // handler alone.
    if (watching_ != this)
        return;
    qInstallMessageHandler(previous_);
    watching_ = nullptr;
}

void StartupMessages::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    watching_->take(type, context, message);
}

// Once the display has failed, what Qt adds about it is held back too.
void StartupMessages::take(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Tested before the hold-back below, which would otherwise swallow the fatal message and leave
    // fail uncalled.
    if (type == QtFatalMsg)
        fail(context, message);
    if (!displayVariable_.isEmpty())
        return;
    displayVariable_ = displayVariable(context, message);
    if (!displayVariable_.isEmpty())
        return;
    // A later message overwrites an earlier one, so fail repeats the last reason given.
    if (context.category && QByteArray(context.category).startsWith("qt.qpa"))
        platformReason_ = message;
    previous_(type, context, message);
}

void StartupMessages::fail(const QMessageLogContext& context, const QString& message) const
{
    if (!displayVariable_.isEmpty()) {
        const QByteArray display = qgetenv(displayVariable_.constData());
        if (display.isEmpty())
            std::fputs(noDisplay, stderr);
        else
            std::fprintf(stderr, displayUnreachable, display.constData());
    } else {
        // Qt's own account, which names the plugins there are, without the abort of a fatal message.
        previous_(QtCriticalMsg, context, message);
        // With no platform message kept, the first line of the fatal text serves: "A\nB" gives
        // "A".
        const QString reason = platformReason_.isEmpty() ? message.section(QLatin1Char('\n'), 0, 0) : platformReason_;
        std::fprintf(stderr, platformFailure, reason.toLocal8Bit().constData());
    }
    // _Exit runs neither destructors nor atexit handlers and may leave streams unflushed, so
    // stderr is flushed first.
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}
