#include "picture/TracePalette.h"

namespace {

// Blue, bluish green and vermillion of the Okabe-Ito set: the blue, green and
// red of the standard palette as protanopes and deuteranopes can tell apart.
const TraceColours colourBlindColours{QColor(0, 114, 178), QColor(0, 158, 115), QColor(213, 94, 0)};
// Saturated colours dark enough to stand out on a washed-out projection.
const TraceColours highContrastColours{QColor(0, 0, 255), QColor(0, 112, 0), QColor(204, 0, 0)};

constexpr int thickWidth = 4;

} // namespace

QString TracePalette::name() const
{
    switch (kind_) {
    case Standard: break;
    case ColourBlind: return QStringLiteral("Pro barvoslepé (modrá, modrozelená, rumělková)");
    case HighContrast: return QStringLiteral("Vysoký kontrast pro projektor");
    }
    return QStringLiteral("Běžné (modrá, zelená, červená)");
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
// even where colours do not; the sum stays solid.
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
        break;
    }
    return {colours(), lines};
}
