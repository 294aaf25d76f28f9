#include "x11driver/Wave1Locator.h"

#include "wave/Parameters.h"
#include "wave/Traces.h"
#include "wave/WaveState.h"
#include "x11driver/ScreenLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int amplitude = 60;
// Columns left out at each edge, where the trace meets the edge of the area.
constexpr int edgeColumns = 3;
// Columns in which trace 1 must show for a shot to count.
constexpr int enoughColumns = 900;

} // namespace

Wave1Locator::Wave1Locator(std::int32_t wavelengthSetting, double scale)
    : wavelengthSetting_(wavelengthSetting)
    , scale_(scale)
{
}

double Wave1Locator::period() const
{
    return wavelengthSetting_ + 2 * std::numbers::pi;
}

std::vector<double> Wave1Locator::middles(const QImage& area) const
{
    const int columns = layout::drawingArea.width();
    const int bandBottom = std::min(area.height(), static_cast<int>(screen::wave1Band.bottom * scale_));
    std::vector<double> middle(static_cast<std::size_t>(columns), -1);
    for (int x = 0; x < columns; ++x) {
        const int first = static_cast<int>(std::floor(x * scale_));
        const int last = std::max(first + 1, static_cast<int>(std::floor((x + 1) * scale_)));
        double sum = 0;
        long found = 0;
        for (int column = first; column < std::min(last, area.width()); ++column)
            for (int row = 0; row < bandBottom; ++row)
                if (area.pixel(column, row) == screen::blue) {
                    sum += row + 0.5;
                    ++found;
                }
        if (found > 0)
            middle[static_cast<std::size_t>(x)] = sum / static_cast<double>(found) / scale_;
    }
    return middle;
}

double Wave1Locator::idealMiddle(std::int32_t x) const
{
    wave::WaveState state;
    wave::params1(state, amplitude, wavelengthSetting_, 0);
    wave::merge(state, 0);
    return (wave::row1(state, x) + wave::row1(state, x + 1)) / 2.0;
}

// The spread of the differences between the trace's middles and the ideal
// ones at each candidate shift; a wave at shift s shows at column x what the
// wave at shift 0 shows at column x + s. The least spread, refined by the
// parabola through it and its neighbours, marks the shift.
std::optional<double> Wave1Locator::shift(const QImage& area, std::int32_t from, std::int32_t count) const
{
    const std::vector<double> shown = middles(area);
    std::vector<int> columns;
    for (int x = edgeColumns; x < static_cast<int>(shown.size()) - edgeColumns; ++x)
        if (shown[static_cast<std::size_t>(x)] >= 0)
            columns.push_back(x);
    if (static_cast<int>(columns.size()) < enoughColumns || count < 3)
        return std::nullopt;
    std::vector<double> ideal;
    for (std::int32_t u = from; u < from + count + layout::drawingArea.width() + 1; ++u)
        ideal.push_back(idealMiddle(u));
    std::vector<double> spread;
    for (std::int32_t s = 0; s < count; ++s) {
        double sum = 0;
        double sumSquares = 0;
        for (const int x : columns) {
            const double d = shown[static_cast<std::size_t>(x)] - ideal[static_cast<std::size_t>(x + s)];
            sum += d;
            sumSquares += d * d;
        }
        const double n = static_cast<double>(columns.size());
        spread.push_back(sumSquares / n - (sum / n) * (sum / n));
    }
    const auto least = std::min_element(spread.begin() + 1, spread.end() - 1) - spread.begin();
    const double before = spread[static_cast<std::size_t>(least - 1)];
    const double at = spread[static_cast<std::size_t>(least)];
    const double after = spread[static_cast<std::size_t>(least + 1)];
    const double curve = before - 2 * at + after;
    const double aside = curve > 0 ? (before - after) / (2 * curve) : 0;
    return from + static_cast<double>(least) + aside;
}
