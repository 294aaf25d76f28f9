#include "widgets/TickCatchUp.h"

#include <algorithm>

TickCatchUp::TickCatchUp(std::int64_t intervalMs, int limit)
    : intervalMs_(std::max<std::int64_t>(1, intervalMs))
    , limit_(std::max(1, limit))
{
}

void TickCatchUp::restart(std::int64_t nowMs) { next_ = nowMs + intervalMs_; }

int TickCatchUp::due(std::int64_t nowMs)
{
    if (nowMs < next_)
        return 0;
    const std::int64_t behind = (nowMs - next_) / intervalMs_ + 1;
    if (behind > limit_) {
        // The rest is dropped: the next tick is due one interval from now.
        next_ = nowMs + intervalMs_;
        return limit_;
    }
    next_ += behind * intervalMs_;
    return static_cast<int>(behind);
}
