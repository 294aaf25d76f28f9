/*
 * Decides whether the drawing area still holds a remembered frame by comparing stamps. remember
 * stores a stamp with the frame's inputs and extent; shows and extentOn take a fresh one and use
 * the record only while both counters match.
 */
#include "window/DrawnFrame.h"

#include "raster/Canvas.h"
#include "widgets/Image.h"

std::optional<DrawnFrame::Stamp> DrawnFrame::stampOf(Image& area)
{
    const Canvas& canvas = area.canvas();
    if (!canvas.hasBitmap())
        return std::nullopt;
    return Stamp{area.revision(), canvas.bitmapsMade()};
}

bool DrawnFrame::holds(Image& area) const
{
    // An area without a bitmap gives no stamp, which never equals a stored one.
    return known_ && stampOf(area) == known_->stamp;
}

bool DrawnFrame::shows(const FrameInputs& inputs, Image& area) const
{
    return holds(area) && known_->inputs == inputs;
}

std::optional<QRegion> DrawnFrame::extentOn(Image& area) const
{
    if (!holds(area))
        return std::nullopt;
    return known_->extent;
}

void DrawnFrame::remember(const FrameInputs& inputs, Image& area, const QRegion& extent)
{
    const std::optional<Stamp> stamp = stampOf(area);
    // Without a bitmap the older record goes too.
    if (stamp)
        known_ = Known{inputs, extent, *stamp};
    else
        known_.reset();
}

void DrawnFrame::forget()
{
    known_.reset();
}
