#include "Wave1Locator.h"

#include "Canvas.h"
#include "Frame.h"
#include "Parameters.h"
#include "ScreenLayout.h"

#include <numbers>

namespace {

constexpr int amplitude = 60;

} // namespace

Wave1Locator::Wave1Locator(std::int32_t wavelengthSetting)
    : wavelengthSetting_(wavelengthSetting)
{
}

double Wave1Locator::period() const
{
    return wavelengthSetting_ + 2 * std::numbers::pi;
}

// Trace 1 and its axis, drawn as the program draws them into a bitmap as
// high as the band at the top of the area; nothing else reaches the band.
QImage Wave1Locator::band(std::int32_t shift) const
{
    static_assert(layout::wave1Band.top == 0);
    wave::WaveState state{};
    wave::merge(state, 0);
    state.shift1 = shift;
    Canvas canvas(QSize(layout::drawingArea.width(), layout::wave1Band.bottom));
    const FixedSettings settings({amplitude, wavelengthSetting_, 0}, {});
    Frame(state, settings, canvas).drawTrace(wave::Trace::One);
    return canvas.image();
}

std::optional<std::int32_t> Wave1Locator::shift(const AreaShot& shot, std::int32_t from, std::int32_t count) const
{
    const QImage shown = shot.image().copy(0, 0, layout::drawingArea.width(), layout::wave1Band.bottom);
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
