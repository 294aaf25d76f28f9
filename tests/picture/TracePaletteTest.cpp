// The palettes' colours as people see them: the lightness of each trace on a
// grey print (CIE L*), and the colour difference between the traces (CIE76
// ΔE in CIELAB) as protanopes, deuteranopes and tritanopes see them, after
// the simulation of Machado, Oliveira and Fernandes (2009) at severity 1 in
// linear RGB.
#include "picture/TracePalette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };

const char* nameOf(Vision vision)
{
    switch (vision) {
    case Vision::Normal: break;
    case Vision::Protanopia: return "protanopia";
    case Vision::Deuteranopia: return "deuteranopia";
    case Vision::Tritanopia: return "tritanopia";
    }
    return "normal";
}

Matrix simulation(Vision vision)
{
    switch (vision) {
    case Vision::Normal: break;
    case Vision::Protanopia:
        return {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
    case Vision::Deuteranopia:
        return {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
    case Vision::Tritanopia:
        return {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
    }
    return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
}

Vector times(const Matrix& m, const Vector& v)
{
    Vector out{};
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return out;
}

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// CIELAB of a colour as a viewer with this vision sees it, against D65 white.
Vector lab(const QColor& colour, Vision vision)
{
    Vector rgb = times(simulation(vision), {linear(colour.red()), linear(colour.green()), linear(colour.blue())});
    for (double& c : rgb)
        c = std::clamp(c, 0.0, 1.0);
    const Matrix toXyz{{{0.4124564, 0.3575761, 0.1804375},
                        {0.2126729, 0.7151522, 0.0721750},
                        {0.0193339, 0.1191920, 0.9503041}}};
    const Vector xyz = times(toXyz, rgb);
    const Vector white{0.95047, 1.0, 1.08883};
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    const double fx = f(xyz[0] / white[0]);
    const double fy = f(xyz[1] / white[1]);
    const double fz = f(xyz[2] / white[2]);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double distance(const Vector& a, const Vector& b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

std::vector<QColor> traces(TracePalette::Kind kind)
{
    const TraceColours& c = TracePalette(kind).colours();
    return {c.one, c.two, c.result};
}

constexpr std::pair<std::size_t, std::size_t> pairs[] = {{0, 1}, {0, 2}, {1, 2}};

TEST(Palette, TracesDifferInLightnessOnAGreyPrint)
{
    const struct {
        TracePalette::Kind kind;
        double least;
    } cases[] = {{TracePalette::ColourBlind, 15}, {TracePalette::HighContrast, 25}};
    for (const auto& c : cases) {
        const std::vector<QColor> colours = traces(c.kind);
        for (const auto& [a, b] : pairs) {
            const double difference = std::abs(lab(colours[a], Vision::Normal)[0] - lab(colours[b], Vision::Normal)[0]);
            EXPECT_GE(difference, c.least) << "palette " << c.kind << ", traces " << a + 1 << " and " << b + 1;
        }
    }
}

// A grey print as a printer's driver makes it: the luma of the sRGB values
// with the weights of ITU-R BT.709, 0 to 255.
double printedGrey(const QColor& colour)
{
    return 0.2126 * colour.red() + 0.7152 * colour.green() + 0.0722 * colour.blue();
}

// On a grey print of a printed style each pair of traces is told apart: by a
// quarter of the grey scale at least, or by their lines. The high-contrast
// navy and red are 9 and 43 of 255, both near black, so they need lines of
// their own. The standard palette prints as the window shows it.
TEST(Palette, EachPairOfTracesIsToldApartOnAGreyPrint)
{
    for (const TracePalette::Kind kind : {TracePalette::ColourBlind, TracePalette::HighContrast}) {
        const TraceStyle style = TracePalette(kind).print();
        const std::vector<QColor> colours = traces(kind);
        for (const auto& [a, b] : pairs) {
            const double difference = std::abs(printedGrey(colours[a]) - printedGrey(colours[b]));
            const TraceLine& lineA = style.lines[a];
            const TraceLine& lineB = style.lines[b];
            const bool otherLine = lineA.dashes != lineB.dashes || lineA.width != lineB.width;
            EXPECT_TRUE(difference >= 64 || otherLine)
                << "palette " << kind << ", traces " << a + 1 << " and " << b + 1 << ": greys "
                << printedGrey(colours[a]) << " and " << printedGrey(colours[b]) << ", the same line";
        }
    }
    EXPECT_NEAR(printedGrey(QColor(0, 0, 128)), 9.2, 0.1);
    EXPECT_NEAR(printedGrey(QColor(205, 0, 0)), 43.6, 0.1);
}

TEST(Palette, TracesStayApartForColourBlindViewers)
{
    const struct {
        TracePalette::Kind kind;
        std::vector<Vision> visions;
    } cases[] = {
        {TracePalette::ColourBlind, {Vision::Protanopia, Vision::Deuteranopia}},
        {TracePalette::HighContrast, {Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia}},
    };
    for (const auto& c : cases) {
        const std::vector<QColor> colours = traces(c.kind);
        for (const Vision vision : c.visions) {
            for (const auto& [a, b] : pairs) {
                const double difference = distance(lab(colours[a], vision), lab(colours[b], vision));
                EXPECT_GE(difference, 30.0)
                    << "palette " << c.kind << ", " << nameOf(vision) << ", traces " << a + 1 << " and " << b + 1;
            }
        }
    }
}

// The simulation itself, against figures of the old high-contrast palette:
// its green and red were ΔE 14 apart for protanopes and 16 for deuteranopes.
TEST(Palette, TheSimulationGivesKnownFigures)
{
    const QColor green(0, 112, 0);
    const QColor red(204, 0, 0);
    EXPECT_NEAR(distance(lab(green, Vision::Protanopia), lab(red, Vision::Protanopia)), 14.1, 0.1);
    EXPECT_NEAR(distance(lab(green, Vision::Deuteranopia), lab(red, Vision::Deuteranopia)), 16.0, 0.1);
    EXPECT_NEAR(lab(QColor(0, 0, 255), Vision::Normal)[0], 32.3, 0.1);
    EXPECT_NEAR(lab(QColor(255, 255, 255), Vision::Tritanopia)[0], 100.0, 0.1);
}

} // namespace
