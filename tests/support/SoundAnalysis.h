#pragma once

// Reading a recorded or rendered tone back: its envelope, its loudness and
// the period of its beats. No Qt, so that the model's tests and the
// end-to-end tests share it.

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>
#include <span>
#include <vector>

namespace sound_analysis {

// The envelope of a tone near the carrier around one sample: the samples
// brought down by the carrier, averaged over a whole number of half-periods
// of the carrier (about 12 ms), so that the image at twice the carrier
// cancels. Whatever phase the carrier had at the first sample, the length
// is the same.
inline double envelopeAt(std::span<const float> samples, double carrier, int rate, std::size_t centre)
{
    const double halfPeriod = rate / (2 * carrier);
    const auto count = static_cast<std::size_t>(std::lround(std::round(0.012 * rate / halfPeriod) * halfPeriod));
    const std::size_t first = centre >= count / 2 ? centre - count / 2 : 0;
    const std::size_t last = std::min(samples.size(), first + count);
    std::complex<double> sum;
    for (std::size_t n = first; n < last; ++n)
        sum += static_cast<double>(samples[n])
             * std::polar(1.0, -2 * std::numbers::pi * carrier * static_cast<double>(n) / rate);
    return 2 * std::abs(sum) / static_cast<double>(last - first);
}

// The envelope every step samples, from the first whole window on.
inline std::vector<double> envelope(std::span<const float> samples, double carrier, int rate, std::size_t step)
{
    std::vector<double> values;
    for (std::size_t centre = step; centre + step < samples.size(); centre += step)
        values.push_back(envelopeAt(samples, carrier, rate, centre));
    return values;
}

inline double rms(std::span<const float> samples)
{
    double sum = 0;
    for (const float s : samples)
        sum += static_cast<double>(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

inline double decibels(double ratio) { return 20 * std::log10(ratio); }

// How far the series is from the best a + b cos(w t) + c sin(w t), t = i dt.
inline double sineFitResidual(const std::vector<double>& series, double dt, double frequency)
{
    double m[3][3] = {}, v[3] = {};
    for (std::size_t i = 0; i < series.size(); ++i) {
        const double w = 2 * std::numbers::pi * frequency * dt * static_cast<double>(i);
        const double f[3] = {1, std::cos(w), std::sin(w)};
        for (int r = 0; r < 3; ++r) {
            v[r] += f[r] * series[i];
            for (int c = 0; c < 3; ++c)
                m[r][c] += f[r] * f[c];
        }
    }
    // Cramer's rule on the normal equations.
    const auto det = [](const double a[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
             + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    const double d = det(m);
    double coefficients[3];
    for (int k = 0; k < 3; ++k) {
        double mk[3][3];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                mk[r][c] = c == k ? v[r] : m[r][c];
        coefficients[k] = det(mk) / d;
    }
    double residual = 0;
    for (std::size_t i = 0; i < series.size(); ++i) {
        const double w = 2 * std::numbers::pi * frequency * dt * static_cast<double>(i);
        const double e = series[i] - coefficients[0] - coefficients[1] * std::cos(w) - coefficients[2] * std::sin(w);
        residual += e * e;
    }
    return residual;
}

// The beat frequency in Hz between low and high: the square of the envelope
// of two tones is A1^2 + A2^2 + 2 A1 A2 cos(2 pi fb t + c), a sine in time,
// so the frequency whose sine fits it best. dt is the step of the series.
inline double beatFrequency(const std::vector<double>& envelope, double dt, double low, double high)
{
    std::vector<double> squares;
    for (const double e : envelope)
        squares.push_back(e * e);
    constexpr int steps = 400;
    double best = low;
    double bestResidual = INFINITY;
    for (int i = 0; i <= steps; ++i) {
        const double f = low + (high - low) * i / steps;
        if (const double r = sineFitResidual(squares, dt, f); r < bestResidual) {
            bestResidual = r;
            best = f;
        }
    }
    // Golden-section search around the best step.
    const double grid = (high - low) / steps;
    double a = best - grid, b = best + grid;
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 60; ++i) {
        const double c = b - ratio * (b - a), d = a + ratio * (b - a);
        if (sineFitResidual(squares, dt, c) < sineFitResidual(squares, dt, d))
            b = d;
        else
            a = c;
    }
    return (a + b) / 2;
}

// The largest change from one sample to the next.
inline double largestStep(std::span<const float> samples)
{
    double largest = 0;
    for (std::size_t n = 1; n < samples.size(); ++n)
        largest = std::max(largest, std::fabs(static_cast<double>(samples[n]) - samples[n - 1]));
    return largest;
}

} // namespace sound_analysis
