/*
 * Turns each user action into an argument list for xdotool and runs it as a child process on the
 * chosen display. The actions meet in run(), which blocks until the tool has exited, so one action
 * is sent before the next begins. Steps that belong together, such as moving the pointer and
 * clicking, are mostly chained in a single command line. A failed run leaves its reason in
 * failure_, which is mutable because the actions are const, and a later success does not clear it.
 */
#include "x11driver/UserInput.h"

#include "x11driver/ChildProcess.h"

#include <cstdlib>

namespace {

using namespace std::chrono_literals;

// Between two keys or clicks, so that each arrives as an event of its own
// and no two clicks make a double click.
const QString keyDelayMs = QStringLiteral("30");
const QString clickDelayMs = QStringLiteral("150");

} // namespace

UserInput::UserInput(const QString& displayName)
    : displayName_(displayName)
{
}

bool UserInput::keys(const QStringList& names) const
{
    return run(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), keyDelayMs} + names);
}

bool UserInput::type(const QString& text) const
{
    // At 30 ms a character, some 330 characters use up the ten seconds that run() waits, so longer
    // texts need several calls.
    return run({QStringLiteral("type"), QStringLiteral("--delay"), keyDelayMs, text});
}

bool UserInput::keysToWindow(unsigned long window, const QStringList& names) const
{
    const QString id = QString::number(window);
    // The focus is set by a command of its own; if that fails, no key is sent, since it would
    // reach whichever window has the keyboard.
    return run({QStringLiteral("windowfocus"), id}) &&
           run(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), keyDelayMs} + names);
}

bool UserInput::hold(const QString& name, int milliseconds) const
{
    // The sleep command takes seconds, so 1500 becomes "1.5"; dividing by 1000.0 keeps the
    // fraction. The hold must stay below the ten seconds that run() allows for the whole command.
    return run({QStringLiteral("keydown"), name, QStringLiteral("sleep"), QString::number(milliseconds / 1000.0),
                QStringLiteral("keyup"), name});
}

bool UserInput::click(QPoint screenPoint, int times) const
{
    // The click has no position of its own and lands where the pointer is, so the move has to come
    // first.
    return run({QStringLiteral("mousemove"), QString::number(screenPoint.x()), QString::number(screenPoint.y()),
                QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(times), QStringLiteral("--delay"),
                clickDelayMs, QStringLiteral("1")});
}

bool UserInput::clickWith(const QString& modifier, QPoint screenPoint) const
{
    // The modifier goes down before the click and up after it within one command, so it does not
    // stay pressed for later input.
    return run({QStringLiteral("mousemove"), QString::number(screenPoint.x()), QString::number(screenPoint.y()),
                QStringLiteral("keydown"), modifier, QStringLiteral("click"), QStringLiteral("1"),
                QStringLiteral("keyup"), modifier});
}

// X reports the wheel as buttons 4 (up) and 5 (down).
bool UserInput::scroll(QPoint screenPoint, int notches) const
{
    // One notch is one click of a wheel button: -3 gives three clicks of button 4.
    return run({QStringLiteral("mousemove"), QString::number(screenPoint.x()), QString::number(screenPoint.y()),
                QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(std::abs(notches)),
                QStringLiteral("--delay"), keyDelayMs, notches > 0 ? QStringLiteral("5") : QStringLiteral("4")});
}

bool UserInput::movePointer(QPoint screenPoint) const
{
    return run({QStringLiteral("mousemove"), QString::number(screenPoint.x()), QString::number(screenPoint.y())});
}

bool UserInput::drag(QPoint from, QPoint to) const
{
    QStringList arguments{QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
                          QStringLiteral("mousedown"), QStringLiteral("1")};
    constexpr int steps = 10;
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing keeps the rounding of each step from adding up and makes the
        // last step land exactly on the target. From (100, 100) to (200, 50) the first step is
        // (110, 95) and the tenth (200, 50).
        const QPoint at = from + (to - from) * i / steps;
        arguments << QStringLiteral("sleep") << QStringLiteral("0.05") << QStringLiteral("mousemove")
                  << QString::number(at.x()) << QString::number(at.y());
    }
    // The pointer rests on the target before the button is released. With ten pauses of 0.05 s, a
    // drag sleeps for 0.7 s in total.
    arguments << QStringLiteral("sleep") << QStringLiteral("0.2") << QStringLiteral("mouseup") << QStringLiteral("1");
    return run(arguments);
}

bool UserInput::run(const QStringList& arguments) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), displayName_);
    ChildProcess xdotool(QStringLiteral("xdotool"), arguments, environment);
    // This branch covers a tool that cannot be started within 5 s or has not finished after 10 s.
    if (!xdotool.start(5s) || !xdotool.waitForExit(10s)) {
        failure_ = QStringLiteral("xdotool %1 did not run").arg(arguments.join(QLatin1Char(' ')));
        return false;
    }
    // Here the tool did run but crashed or reported an error, so its own error output becomes part
    // of the reason.
    if (!xdotool.exitedNormally() || xdotool.exitCode() != 0) {
        failure_ = QStringLiteral("xdotool %1: %2")
                       .arg(arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(xdotool.takeStandardError()));
        return false;
    }
    return true;
}
