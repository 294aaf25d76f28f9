/*
 * Launches a program on one X display, waits until its window can be used, then relays input to it
 * and takes pictures of it. launch() must come first, because the waits read the pid from
 * process_. waitForWindow() then fills window_, on which the geometry, the shots and the
 * conversion of client points to screen points depend. A step that fails puts its reason in
 * failure_ and returns false.
 */
#include "x11driver/KorvalisSession.h"

#include "x11driver/Polling.h"
#include "x11driver/ScreenLayout.h"

namespace {

using namespace std::chrono_literals;

const QString title = QStringLiteral("Korvalis");

// Forces the child onto the X display: DISPLAY replaces any inherited value, and Qt is told to use
// xcb. Without WAYLAND_DISPLAY the child does not learn of a Wayland session that the driver
// itself may run in.
QProcessEnvironment programEnvironment(const QString& displayName)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), displayName);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

} // namespace

// The parameter has been moved from by the time x_ and input_ are built, so both read the member
// displayName_. This relies on displayName_ being declared before them in the class.
KorvalisSession::KorvalisSession(QString program, QString displayName)
    : program_(std::move(program))
    , displayName_(std::move(displayName))
    , x_(displayName_)
    , input_(displayName_)
{
}

// The constant false lets callers write "action || fail(reason)" as their result. Success does not
// clear the text, so failure_ tells something only after a call that returned false.
bool KorvalisSession::fail(const QString& reason)
{
    failure_ = reason;
    return false;
}

bool KorvalisSession::launch()
{
    if (!x_.isOpen())
        return fail(QStringLiteral("cannot connect to the X display %1").arg(displayName_));
    QProcessEnvironment environment = programEnvironment(displayName_);
    // These go in after the defaults, so a variable set by the caller wins over one of the same
    // name from programEnvironment().
    for (const QString& name : extraEnvironment_.keys())
        environment.insert(name, extraEnvironment_.value(name));
    process_ = std::make_unique<ChildProcess>(program_, arguments_, environment, ChildProcess::Output::Forwarded);
    if (!process_->start(10s))
        return fail(QStringLiteral("cannot run %1").arg(program_));
    return true;
}

bool KorvalisSession::waitForWindow(std::chrono::milliseconds timeout)
{
    const qint64 pid = process_->pid();
    // The poll also ends when the process does, so a program that dies early does not cost the
    // whole timeout. Its true result therefore does not prove that a window exists, and window_ is
    // checked as well below.
    const bool mapped = pollUntil(
        [&] {
            window_ = x_.findWindow(title, pid);
            return window_ != 0 || !process_->isRunning();
        },
        timeout);
    return (mapped && window_ != 0)
        || fail(QStringLiteral("no window titled \"%1\" appeared; %2").arg(title, windowsSeen()));
}

// What the program has on the screen, for a failure's message.
QString KorvalisSession::windowsSeen() const
{
    QStringList seen;
    // The empty prefix matches any title, so windows with an unexpected title are listed too.
    for (const XConnection::Window window : x_.findWindowsTitled({}, process_->pid())) {
        const QRect frame = x_.frameGeometry(window);
        seen << QStringLiteral("\"%1\" %2 × %3 at %4, %5")
                    .arg(x_.title(window))
                    .arg(frame.width())
                    .arg(frame.height())
                    .arg(frame.x())
                    .arg(frame.y());
    }
    return QStringLiteral("the program %1, its windows: %2")
        .arg(process_->isRunning() ? QStringLiteral("runs") : QStringLiteral("has ended"),
             seen.isEmpty() ? QStringLiteral("none") : seen.join(QStringLiteral(", ")));
}

// Each of the three waits gets the full timeout, so a timeout of 5 s can take about 15 s in all.
// The window comes first because the other two conditions need window_.
bool KorvalisSession::waitUntilReady(std::chrono::milliseconds timeout)
{
    if (!waitForWindow(timeout))
        return false;
    if (!pollUntil([&] { return areaShot().showsFrame(); }, timeout))
        return fail(QStringLiteral("the window shows no frame of the waves"));
    // Only the main window itself counts: while another window holds the focus, the session is not
    // ready.
    if (!pollUntil([&] { return x_.inputFocus() == window_; }, timeout))
        return fail(QStringLiteral("the window never got the keyboard"));
    return true;
}

bool KorvalisSession::start(std::chrono::milliseconds timeout)
{
    return launch() && waitUntilReady(timeout);
}

QRect KorvalisSession::clientGeometry() const
{
    const QRect window = windowGeometry();
    if (window.isEmpty())
        return {};
    // Only the left and top edges move, so the size shrinks by the offset. With an offset of (0,
    // 20), a window at (100, 50) of 800 × 600 gives a client area at (100, 70) of 800 × 580.
    return window.adjusted(layout::clientInWindow.x(), layout::clientInWindow.y(), 0, 0);
}

QImage KorvalisSession::shot(const QRect& clientArea) const
{
    const QRect client = clientGeometry();
    if (client.isEmpty())
        return {};
    // With the client area at (100, 70), a rectangle at (10, 5) is grabbed at (110, 75) in its
    // full size. The position is asked anew for each shot, so a moved window does no harm.
    return x_.grab(clientArea.translated(client.topLeft()));
}

QImage KorvalisSession::clientShot() const
{
    const QRect client = clientGeometry();
    return client.isEmpty() ? QImage() : x_.grab(client);
}

AreaShot KorvalisSession::areaShot() const
{
    return AreaShot(shot(layout::drawingArea));
}

bool KorvalisSession::keys(const QStringList& names)
{
    return input_.keys(names) || fail(input_.failure());
}

bool KorvalisSession::type(const QString& text)
{
    return input_.type(text) || fail(input_.failure());
}

bool KorvalisSession::keysToWindow(const QStringList& names)
{
    return input_.keysToWindow(window_, names) || fail(input_.failure());
}

bool KorvalisSession::hold(const QString& name, int milliseconds)
{
    return input_.hold(name, milliseconds) || fail(input_.failure());
}

bool KorvalisSession::dragOnto(QPoint screenPoint, QPoint clientPoint)
{
    // Only the end point is moved by the client area's origin; the start is already a screen point
    // and may lie outside the window.
    return input_.drag(screenPoint, clientPoint + clientGeometry().topLeft()) || fail(input_.failure());
}

bool KorvalisSession::click(QPoint clientPoint, int times)
{
    return input_.click(clientPoint + clientGeometry().topLeft(), times) || fail(input_.failure());
}

bool KorvalisSession::ctrlClick(QPoint clientPoint)
{
    return input_.clickWith(QStringLiteral("ctrl"), clientPoint + clientGeometry().topLeft()) || fail(input_.failure());
}

bool KorvalisSession::scroll(QPoint clientPoint, int notches)
{
    return input_.scroll(clientPoint + clientGeometry().topLeft(), notches) || fail(input_.failure());
}

bool KorvalisSession::restPointer()
{
    return input_.movePointer(screen::restingPoint + clientGeometry().topLeft()) || fail(input_.failure());
}

void KorvalisSession::requestClose() const
{
    // This only sends the request and does not wait; whether the program ended has to be seen from
    // process().
    x_.requestClose(window_);
}
