#pragma once

#include "wave/DrawingArea.h"
#include "wave/Envelope.h"
#include "frame/FrameOverlay.h"
#include "wave/StandingWave.h"
#include "wave/WaveState.h"

#include <QColor>
#include <QStaticText>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The envelope of the resulting trace, drawn over each frame as two thin
// dashed curves around the trace's baseline. While the waves form a standing
// wave it is the envelope over time, which stands still, with its nodes (U)
// and antinodes (K) marked by short ticks above it; otherwise it is the
// envelope at this moment, which moves with the waves. A legend in the top
// right corner says which one is shown. The letters and the legend are in the
// window's text size; the letters stand on white, so no trace runs through
// them, and the traces run over the legend, which hides none of their pixels.
class EnvelopeOverlay : public FrameOverlay {
public:
    enum class Kind { Moment, Standing };

    // What the overlay draws for one state: the band's rows at every sample
    // x = 0 ... lastSample, and the standing wave whose nodes it marks.
    struct Shape {
        Kind kind;
        std::vector<wave::EnvelopeRows> bands;
        std::optional<wave::StandingWave> standing;
        // The column the legend ends at: before the right edge, or before a
        // reflecting end, beyond which the picture is shaded.
        std::int32_t legendRight = wave::areaWidth - 7;
    };

    inline static const QColor colour{128, 128, 128};
    // The letters and the legend, darker than the curves so that they read
    // well at a distance.
    inline static const QColor textColour{64, 64, 64};
    // Ticks stand this many rows above the band's upper row, from far to near.
    static constexpr int tickFar = 12;
    static constexpr int tickNear = 4;

    // direction gives the selected item of the direction group when a frame
    // is painted.
    explicit EnvelopeOverlay(std::function<std::int32_t()> direction);

    void setShown(bool shown) { shown_ = shown; }
    bool isActive() const override { return shown_; }
    void paint(QPainter& painter, const wave::WaveState& state) const override;

    static Shape shape(const wave::WaveState& state, std::int32_t direction);
    // Paints a shape: paint() is shape() of the state, then this.
    void paintShape(QPainter& painter, const Shape& shape) const;
    // The dashes: the upper curve is drawn in six of every ten columns, the
    // lower one in the other four and the two next to them, so that every
    // column shows at least one of them.
    static bool upperDrawnAt(std::int32_t x) { return x % 10 < 6; }
    static bool lowerDrawnAt(std::int32_t x) { return (x + 5) % 10 < 6; }

private:
    static void paintCurves(QPainter& painter, const Shape& shape);
    void paintMarks(QPainter& painter, const Shape& shape) const;
    void paintLegend(QPainter& painter, const Shape& shape) const;

    std::function<std::int32_t()> direction_;
    bool shown_ = false;
    QStaticText nodeLetter_;
    QStaticText antinodeLetter_;
    mutable QStaticText legend_;
};
