#pragma once

#include "frame/FrameOverlay.h"

#include <QColor>

// The end of the string while reflection is on: the part of the drawing area
// past the end's column shaded, so that nothing is seen beyond it, and the
// end itself, a wall at a fixed end, a dashed rod at a free end (where the
// string's end slides freely up and down).
class ReflectionEnd : public FrameOverlay {
public:
    inline static const QColor shade{214, 214, 214};
    inline static const QColor wall{90, 90, 90};

    bool isActive() const override { return active_; }
    void setActive(bool active) { active_ = active; }
    void paint(QPainter& painter, const wave::WaveState& state) const override;

private:
    bool active_ = false;
};
