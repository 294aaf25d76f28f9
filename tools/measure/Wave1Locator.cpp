#include "Wave1Locator.h"

#include "Canvas.h"
#include "Parameters.h"
#include "Traces.h"
#include "WindowLayout.h"

#include <numbers>

namespace {

constexpr int amplitude = 60;
constexpr int traceWidth = 2;

} // namespace

Wave1Locator::Wave1Locator(std::int32_t wavelengthSetting)
    : wavelengthSetting_(wavelengthSetting)
{
}

double Wave1Locator::period() const
{
    return wavelengthSetting_ + 2 * std::numbers::pi;
}

// Trace 1 and its axis, drawn as the program draws them; nothing else reaches
// the band of wave 1.
QImage Wave1Locator::band(std::int32_t shift) const
{
    WaveState state;
    params1(state, amplitude, wavelengthSetting_, 0);
    merge(state, 0);
    state.shift1 = shift;
    const layout::Band rows = layout::wave1Band;
    Canvas canvas(QSize(layout::drawingArea.width(), rows.bottom - rows.top));
    canvas.pen() = {traceWidth, QColor::fromRgb(layout::blue)};
    computeTrace(
        state, Trace::One, [&canvas](std::int32_t row) { canvas.moveTo(0, row); },
        [&canvas](std::int32_t x, std::int32_t row) { canvas.lineTo(x, row); });
    canvas.pen() = {1, QColor::fromRgb(layout::black)};
    canvas.moveTo(0, state.axis1);
    canvas.lineTo(layout::drawingArea.width(), state.axis1);
    return canvas.image();
}

std::optional<std::int32_t> Wave1Locator::shift(const AreaShot& shot, std::int32_t from, std::int32_t count) const
{
    const layout::Band rows = layout::wave1Band;
    const QImage shown = shot.image().copy(0, rows.top, layout::drawingArea.width(), rows.bottom - rows.top);
    std::optional<std::int32_t> found;
    for (std::int32_t shift = from; shift < from + count; ++shift) {
        if (band(shift) != shown)
            continue;
        if (found)
            return std::nullopt;
        found = shift;
    }
    return found;
}
