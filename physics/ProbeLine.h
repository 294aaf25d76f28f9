#pragma once

#include "frame/FrameOverlay.h"

#include <QColor>

#include <cstdint>
#include <optional>

// The probe's place: a dotted vertical line across the drawing area at the
// probe's column, drawn over each frame while there is a probe. Its dots lie
// four rows apart, so that a trace two rows thick always shows beside them.
class ProbeLine : public FrameOverlay {
public:
    inline static const QColor colour{128, 0, 128};

    std::optional<std::int32_t> column() const { return column_; }
    void setColumn(std::optional<std::int32_t> column) { column_ = column; }

    bool isActive() const override { return column_.has_value(); }
    void paint(QPainter& painter, const wave::WaveState& state) const override;

    static bool dotAt(std::int32_t row) { return row % 4 == 1; }

private:
    std::optional<std::int32_t> column_;
};
