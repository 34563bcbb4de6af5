// The device's vibrator. Every call returns at once.
#pragma once

#include <cstdint>
#include <span>

#include "engine/scene/world.h"

namespace platform {

class Vibrator : public engine::Service {
public:
    // The device's own standard pulse.
    virtual void Vibrate() = 0;
    virtual void Vibrate(int64_t milliseconds) = 0;
    // Pauses and pulses by turns, in milliseconds. At the end it goes back to the index `repeat`, or stops
    // when that is negative.
    virtual void Vibrate(std::span<const int64_t> pattern, int repeat) = 0;
    virtual void Cancel() = 0;
};

}  // namespace platform
