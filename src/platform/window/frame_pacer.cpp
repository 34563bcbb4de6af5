#include "platform/window/frame_pacer.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr std::chrono::milliseconds kShortestStall{250};

}  // namespace

double FramePacer::BeginFrame(Clock::time_point now, int framesPerSecond) {
    // A rate of 0 or less means no limit.
    const auto period = framesPerSecond > 0 ? Clock::duration(std::chrono::seconds(1)) / framesPerSecond
                                            : Clock::duration::zero();
    const auto elapsed = now - std::exchange(lastBegun_, now);
    // Counting on from when this frame was due keeps the rate exact; lost frames are not made up for.
    due_ = std::max(due_ + period, now + period / 2);
    return std::chrono::duration<double>(elapsed < kShortestStall ? elapsed : period).count();
}

}  // namespace platform
