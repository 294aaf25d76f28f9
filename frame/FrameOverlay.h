#pragma once

#include "wave/WaveState.h"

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
};
