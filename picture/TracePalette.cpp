#include "picture/TracePalette.h"

#include <QCoreApplication>

namespace {

// Blue, bluish green and vermillion after the Okabe-Ito set, which
// protanopes and deuteranopes tell apart; the blue darker and the green
// lighter than there, so that the three differ in lightness on a grey print
// too.
const TraceColours colourBlindColours{QColor(0, 60, 128), QColor(0, 190, 145), QColor(195, 78, 0)};
// Navy, orange and red: far apart in lightness, so that they stay apart on a
// washed-out projection, on a grey print and for every kind of colour
// blindness.
const TraceColours highContrastColours{QColor(0, 0, 128), QColor(255, 160, 0), QColor(205, 0, 0)};

constexpr int thickWidth = 4;

} // namespace

QString TracePalette::name() const
{
    switch (kind_) {
    case Standard: break;
    case ColourBlind: return QCoreApplication::translate("TracePalette", "Pro barvoslepé (modrá, modrozelená, rumělková)");
    case HighContrast: return QCoreApplication::translate("TracePalette", "Vysoký kontrast pro projektor");
    }
    return QCoreApplication::translate("TracePalette", "Běžné (modrá, zelená, červená)");
}

const TraceColours& TracePalette::colours() const
{
    switch (kind_) {
    case Standard: break;
    case ColourBlind: return colourBlindColours;
    case HighContrast: return highContrastColours;
    }
    return standardColours;
}

TraceStyle TracePalette::screen() const
{
    return {colours(), TraceLines{}};
}

// Wave 1 in long dashes and wave 2 in short ones, so that the traces differ
// even where colours do not, as on a grey print, where the high-contrast
// navy and red are both near black; the sum stays solid. The high-contrast
// traces are thicker, and their dashes longer for it: a wide line's round
// start reaches into the gap before it.
TraceStyle TracePalette::print() const
{
    TraceLines lines;
    switch (kind_) {
    case Standard: break;
    case ColourBlind:
        lines[0].dashes = {14, 6};
        lines[1].dashes = {5, 5};
        break;
    case HighContrast:
        for (TraceLine& line : lines)
            line.width = thickWidth;
        lines[0].dashes = {16, 8};
        lines[1].dashes = {6, 8};
        break;
    }
    return {colours(), lines};
}
