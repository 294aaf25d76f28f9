#pragma once

#include <cstdint>

// A stopwatch of the program's ticks of motion (WaveState::motionTicks): it
// follows the counter while it runs, so a running tick or a step forward adds
// one and a step back takes one away, and Stop of the motion stops it. It
// never goes below 0.
class Stopwatch {
public:
    bool isRunning() const { return running_; }
    std::int64_t ticks() const { return ticks_; }

    void start(std::int32_t motionTicks);
    void stop(std::int32_t motionTicks);
    void reset(std::int32_t motionTicks);
    // The ticks of motion at this frame.
    void follow(std::int32_t motionTicks);
    // A kept reading (a set-up file): the ticks, and whether it runs from now.
    void restore(std::int64_t ticks, bool running, std::int32_t motionTicks);

private:
    bool running_ = false;
    std::int64_t ticks_ = 0;
    std::int32_t last_ = 0;
};
