/*
 * Renders and encodes frames one after another, either from a timer or in runNow()'s loop; both go
 * through nextFrame(), which shares picture_ and done_ between them.
 */
#include "picture/AnimationJob.h"

#include <algorithm>
#include <utility>

AnimationJob::AnimationJob(FramePicture picture, int frames, std::int32_t step, QObject* parent)
    : QObject(parent)
    , picture_(std::move(picture))
    , frames_(std::max(frames, 1))
    , step_(std::max<std::int32_t>(step, 1))
    , gif_(std::make_unique<GifAnimation>())
{
    // A zero interval fires once per turn of the event loop, leaving other events their turn
    // between frames.
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &AnimationJob::step);
}

void AnimationJob::start() { timer_.start(); }

void AnimationJob::cancel() { timer_.stop(); }

bool AnimationJob::nextFrame()
{
    // The frame is encoded before the picture moves on, so the first one shows the starting state.
    const QImage frame = picture_.imageWithStrip(1.0);
    if (frame.isNull() || !gif_->add(frame, step_))
        return false;
    picture_ = picture_.after(step_);
    ++done_;
    return true;
}

void AnimationJob::step()
{
    if (!nextFrame()) {
        timer_.stop();
        emit finished(std::nullopt);
        return;
    }
    emit progressed(done_, frames_);
    if (done_ == frames_) {
        timer_.stop();
        emit finished(gif_->finish());
    }
}

std::optional<QByteArray> AnimationJob::runNow()
{
    while (done_ < frames_)
        if (!nextFrame())
            return std::nullopt;
    return gif_->finish();
}
