/*
 * Sums the changes of a motion counter while running. Each method that is given the counter leaves
 * it in last_, so motion made while stopped is not counted later.
 */
#include "physics/Stopwatch.h"

#include "wave/ExtendedMath.h"

#include <algorithm>

void Stopwatch::start(std::int32_t motionTicks)
{
    follow(motionTicks);
    running_ = true;
}

void Stopwatch::stop(std::int32_t motionTicks)
{
    // Before running_ is cleared, so that the ticks up to this moment still count.
    follow(motionTicks);
    running_ = false;
}

void Stopwatch::reset(std::int32_t motionTicks)
{
    ticks_ = 0;
    last_ = motionTicks;
}

void Stopwatch::follow(std::int32_t motionTicks)
{
    // With ticks_ 5 and last_ 100, a counter of 103 gives 8, and one of 90 gives 0 rather than -5.
    if (running_)
        ticks_ = std::max<std::int64_t>(0, ticks_ + extended::wrapSub(motionTicks, last_));
    last_ = motionTicks;
}

void Stopwatch::restore(std::int64_t ticks, bool running, std::int32_t motionTicks)
{
    ticks_ = std::max<std::int64_t>(0, ticks);
    running_ = running;
    last_ = motionTicks;
}
