/*
 * Looks up a program's window by title and process and judges from exact colours in screen grabs
 * how far it has drawn. find() stores the window's id, which area(), close() and the focus check
 * rely on, so both waits call it first. expectedStrip() works from the layout alone and can be
 * used before a window exists. Layout positions are logical and are scaled to device pixels before
 * a grab.
 */
#include "ProgramWindow.h"

#include "x11driver/Polling.h"
#include "x11driver/ScreenLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// The plain comparison window sets the same title, so the lookup serves both programs.
const QString title = QStringLiteral("Korvalis");

// An axis is a logical row of black across the area; traces drawn after it
// may cross it, so most of a device row of it is enough.
constexpr double axisShare = 0.9;

} // namespace

ProgramWindow::ProgramWindow(const XConnection& x, qint64 pid, double scale)
    : x_(x)
    , pid_(pid)
    , scale_(scale)
{
}

// An id of 0 means not found yet; once set, later calls return at once.
bool ProgramWindow::find(std::chrono::milliseconds timeout)
{
    if (window_ != 0 || pollUntil([&] { return (window_ = x_.findWindow(title, pid_)) != 0; }, timeout))
        return true;
    failure_ = QStringLiteral("no window titled \"%1\" appeared").arg(title);
    return false;
}

// Only asks the window to close; the caller has to wait for the process to end.
void ProgramWindow::close(std::chrono::milliseconds timeout)
{
    if (find(timeout))
        x_.requestClose(window_);
}

// The timeout applies to each of the three waits in turn, so 20 s can add up to 60 s.
bool ProgramWindow::waitUntilReady(std::chrono::milliseconds timeout)
{
    if (!find(timeout))
        return false;
    if (!pollUntil([&] { return showsFrame(area()); }, timeout)) {
        failure_ = QStringLiteral("the window shows no frame of the waves at scale %1").arg(scale_);
        return false;
    }
    if (!pollUntil([&] { return x_.inputFocus() == window_; }, timeout)) {
        failure_ = QStringLiteral("the window never got the keyboard");
        return false;
    }
    return true;
}

bool ProgramWindow::waitUntilShown(std::chrono::milliseconds timeout)
{
    if (!find(timeout))
        return false;
    // One black pixel is enough, so a picture with a hidden trace passes here though showsFrame()
    // rejects it.
    if (!pollUntil([&] { return count(area(), screen::black) > 0; }, timeout)) {
        failure_ = QStringLiteral("the window shows nothing at scale %1").arg(scale_);
        return false;
    }
    return true;
}

// Each value is rounded by itself, halves away from zero: at scale 1.25 an x of 10 becomes 13.
QRect ProgramWindow::scaled(const QRect& logical) const
{
    const auto device = [this](int value) { return static_cast<int>(std::lround(value * scale_)); };
    return {device(logical.x()), device(logical.y()), device(logical.width()), device(logical.height())};
}

QImage ProgramWindow::area() const
{
    const QRect window = x_.geometry(window_);
    if (window.isEmpty())
        return {};
    // The window's corner is already in device pixels, so it is added after the scaling.
    return x_.grab(scaled(layout::drawingArea.translated(layout::clientInWindow)).translated(window.topLeft()));
}

QImage ProgramWindow::expectedStrip(int columns) const
{
    const QRect strip(layout::drawingArea.topLeft(), QSize(columns, layout::drawingArea.height()));
    return x_.grab(scaled(strip.translated(layout::windowOnScreen.topLeft() + layout::clientInWindow)));
}

bool ProgramWindow::rowIsMostly(const QImage& shot, int row, QRgb colour) const
{
    if (row < 0 || row >= shot.height())
        return false;
    // Pixels are read as 32-bit values and compared whole, alpha included, so the shot needs a
    // 32-bit format.
    const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(row));
    const auto found = std::count(line, line + shot.width(), colour);
    return static_cast<double>(found) >= axisShare * shot.width();
}

bool ProgramWindow::hasColourInRows(const QImage& shot, QRgb colour, int top, int bottom) const
{
    for (int row = std::max(top, 0); row < std::min(bottom, shot.height()); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(row));
        if (std::find(line, line + shot.width(), colour) != line + shot.width())
            return true;
    }
    return false;
}

bool ProgramWindow::showsFrame(const QImage& shot) const
{
    if (shot.isNull())
        return false;
    const auto device = [this](int logicalRow) { return static_cast<int>(std::floor(logicalRow * scale_)); };
    for (const int axis : {screen::axis1, screen::axis2, screen::axisv}) {
        bool found = false;
        // Looks one device row beyond the axis to allow for rounding: logical row 100 at scale 1.5
        // is sought in rows 149 to 151.
        for (int row = device(axis) - 1; row <= device(axis + 1) && !found; ++row)
            found = rowIsMostly(shot, row, screen::black);
        if (!found)
            return false;
    }
    return hasColourInRows(shot, screen::blue, device(screen::wave1Band.top), device(screen::wave1Band.bottom))
           && hasColourInRows(shot, screen::green, device(screen::wave2Band.top), device(screen::wave2Band.bottom))
           && hasColourInRows(shot, screen::red, device(screen::resultBand.top), device(screen::resultBand.bottom));
}

long ProgramWindow::count(const QImage& shot, QRgb colour)
{
    long found = 0;
    for (int row = 0; row < shot.height(); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(row));
        found += std::count(line, line + shot.width(), colour);
    }
    return found;
}

bool ProgramWindow::isAll(const QImage& shot, QRgb colour)
{
    // The null test is needed because an empty image would match with 0 of 0 pixels; the cast
    // widens the product before it is formed.
    return !shot.isNull() && count(shot, colour) == static_cast<long>(shot.width()) * shot.height();
}
