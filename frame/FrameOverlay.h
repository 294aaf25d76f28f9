#pragma once

#include "wave/WaveState.h"

#include <algorithm>
#include <span>

class QPainter;

// Something a tool draws over each frame of the drawing area, such as an
// envelope or a probe's line. An overlay that is off leaves the picture
// exactly as the frame drew it.
class FrameOverlay {
public:
    virtual ~FrameOverlay() = default;
    virtual bool isActive() const = 0;
    // The painter works in the drawing area's logical pixels.
    virtual void paint(QPainter& painter, const wave::WaveState& state) const = 0;

    // Whether any of the overlays draws over the frame now. An overlay may
    // draw from anything, so a frame with one active is never the same as
    // the frame before, whatever its inputs.
    static bool anyActive(std::span<const FrameOverlay* const> overlays)
    {
        return std::any_of(overlays.begin(), overlays.end(), [](const FrameOverlay* o) { return o->isActive(); });
    }
};
