#pragma once

#include "picture/FramePicture.h"
#include "picture/GifAnimation.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>

// Writes an animation of a picture's motion, one frame per turn of the event
// loop, so that the window goes on moving meanwhile: frame k is the picture
// after k * step ticks, with its settings strip, shown for step hundredths
// of a second (a tick is 10 ms). Nothing of the window is read after it
// starts: every frame comes from the picture's own copy of the state.
class AnimationJob : public QObject {
    Q_OBJECT
public:
    // frames: how many; step: the ticks from one frame to the next.
    AnimationJob(FramePicture picture, int frames, std::int32_t step, QObject* parent);

    void start();
    void cancel();
    int frames() const { return frames_; }
    int done() const { return done_; }
    // Writes every frame at once, without the event loop.
    std::optional<QByteArray> runNow();

signals:
    void progressed(int done, int frames);
    // The whole file, or none when a frame could not be written.
    void finished(std::optional<QByteArray> bytes);

private:
    bool nextFrame();
    void step();

    FramePicture picture_;
    int frames_;
    std::int32_t step_;
    int done_ = 0;
    std::unique_ptr<GifAnimation> gif_;
    QTimer timer_;
};
