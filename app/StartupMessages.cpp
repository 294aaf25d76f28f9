/*
 * Catches Qt's messages during start-up and turns a failure to open the display into one
 * translated line on stderr and a failing exit status. The constructor installs handle(), which
 * forwards to take(); there a message is passed on, held back as a display failure, or, when
 * fatal, ends the process through fail(). What take() remembers from earlier messages decides
 * which line fail() prints.
 */
#include "app/StartupMessages.h"

#include <cstdio>
#include <cstdlib>

namespace {

const char* const noDisplay = QT_TRANSLATE_NOOP(
    "StartupMessages", "korvalis: nelze otevřít okno, není nastaven žádný displej (nastavte DISPLAY nebo WAYLAND_DISPLAY)\n");
const char* const displayUnreachable =
    QT_TRANSLATE_NOOP("StartupMessages", "korvalis: nelze otevřít okno, displej %1 není dostupný\n");
const char* const platformFailure = QT_TRANSLATE_NOOP("StartupMessages", "korvalis: nelze otevřít okno: %1\n");

void say(Language::Kind language, const char* text, const QString& argument = {})
{
    QString line = Language::translate(language, "StartupMessages", text);
    // A null argument means the text has no %1 to fill; an empty but non-null one would still be
    // substituted.
    if (!argument.isNull())
        line = line.arg(argument);
    std::fputs(line.toLocal8Bit().constData(), stderr);
}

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
        // Only the opening is compared, so whatever Qt appends to it, such as a display name, does
        // not matter.
        if (category == failure.category && message.startsWith(QLatin1String(failure.opening)))
            return failure.variable;
    }
    return {};
}

} // namespace

StartupMessages* StartupMessages::watching_ = nullptr;

void StartupMessages::sayNoDisplay(Language::Kind language)
{
    say(language, noDisplay);
}

StartupMessages::StartupMessages(Language::Kind language)
    : language_(language)
    , previous_(qInstallMessageHandler(handle))
{
    watching_ = this;
}

StartupMessages::~StartupMessages()
{
    finish();
}

void StartupMessages::finish()
{
    // Makes a second call harmless: the destructor calls this again after an explicit finish().
    if (watching_ != this)
        return;
    // The handler goes back first, because handle() uses watching_ without a null check.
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
    if (type == QtFatalMsg)
        fail(context, message);
    if (!displayVariable_.isEmpty())
        return;
    displayVariable_ = displayVariable(context, message);
    if (!displayVariable_.isEmpty())
        return;
    // A later message from the platform replaces an earlier one, so fail() repeats the last.
    if (context.category && QByteArray(context.category).startsWith("qt.qpa"))
        platformReason_ = message;
    previous_(type, context, message);
}

void StartupMessages::fail(const QMessageLogContext& context, const QString& message) const
{
    if (!displayVariable_.isEmpty()) {
        const QByteArray display = qgetenv(displayVariable_.constData());
        // Reached when QT_QPA_PLATFORM=xcb is set without DISPLAY: displayNamed() accepts that,
        // and the plugin then fails on an unnamed display.
        if (display.isEmpty())
            sayNoDisplay(language_);
        else
            say(language_, displayUnreachable, QString::fromLocal8Bit(display));
    } else {
        // Qt's own account, which names the plugins there are, without the abort of a fatal message.
        previous_(QtCriticalMsg, context, message);
        const QString reason = platformReason_.isEmpty() ? message.section(QLatin1Char('\n'), 0, 0) : platformReason_;
        say(language_, platformFailure, reason);
    }
    // _Exit runs no destructors or exit handlers and need not flush streams, so stderr is flushed
    // first.
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}
