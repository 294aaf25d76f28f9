#pragma once

#include <cstdint>

// How many ticks a periodic timer's timeout runs, against the clock. A
// browser wakes its page's timers late whenever the machine is busy (20 ms
// for a 10 ms timer is common), and a background tab's about once a second
// or not at all. Counting the ticks that the clock says are due since the
// start keeps the rate where timeouts come late; at most `limit` of them run
// at once, and those beyond are dropped, so that a page coming back from the
// background goes on where it was, without a burst of the ticks it missed.
class TickCatchUp {
public:
    // limit: the most ticks one timeout runs, at least 1.
    TickCatchUp(std::int64_t intervalMs, int limit);

    // The first tick is due one interval after now.
    void restart(std::int64_t nowMs);
    // The ticks to run at a timeout at now: none for a timeout that came
    // before the next tick's time.
    int due(std::int64_t nowMs);

    // The platform's limit: 0 where a timeout always runs one tick (the
    // desktops, whose timers keep their time), the browser's otherwise.
    static int platformLimit();

private:
    std::int64_t intervalMs_;
    int limit_;
    std::int64_t next_ = 0; // when the next tick is due
};
