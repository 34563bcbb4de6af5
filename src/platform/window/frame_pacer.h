// Spaces frames evenly in real time, and says how much time each one stands for.
#pragma once

#include <chrono>

namespace platform {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // When the next frame is due.
    Clock::time_point Due() const { return due_; }
    // Returns the seconds that a frame which begins `now` covers. After a stall that is one ordinary frame:
    // the game carries on from where the player last saw it.
    double BeginFrame(Clock::time_point now, int framesPerSecond);

private:
    Clock::time_point lastBegun_;
    Clock::time_point due_;
};

}  // namespace platform
