/*
 * Counts elapsed seconds up to a duration and keeps a finished flag beside them. Tick and
 * TickFixed go through SetElapsedTime, which clamps the time and settles the flag, whereas
 * SetPercentage, SetInversePercentage and Rewind write the time alone.
 */
#include "game/foundation/timer.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace game {

void Timer::SetElapsedTime(float value) {
    elapsedTime = std::max(0.0f, value);
    // Strict comparisons leave the flag alone at the exact duration, so a finished timer stays
    // finished on a tick of 0 seconds. With a duration of 2, a step of 0.2 from 1.9 stops at 2,
    // finished.
    if (elapsedTime > duration) {
        elapsedTime = duration;
        isFinished = true;
    } else if (elapsedTime < duration) {
        isFinished = false;
    }
}

void Timer::SetDuration(float value) {
    duration = std::max(0.0f, value);
    if (elapsedTime > duration) {
        elapsedTime = duration;
        isFinished = true;
    } else if (elapsedTime < duration) {
        isFinished = false;
    }
}

float Timer::Percentage() const {
    return duration > 0 ? elapsedTime / duration : 1;
}

float Timer::InversePercentage() const {
    return 1 - Percentage();
}

void Timer::SetPercentage(float value) {
    elapsedTime = value * duration;
}

void Timer::SetInversePercentage(float value) {
    elapsedTime = (1 - value) * duration;
}

void Timer::Reset() {
    elapsedTime = 0;
    isFinished = false;
}

void Timer::Tick(float timeScale) {
    const float frame = isUnscaled ? engine::Time().RealFrameTime() : engine::Time().FrameTime();
    SetElapsedTime(elapsedTime + frame * timeScale);
}

void Timer::TickFixed(float timeScale) {
    SetElapsedTime(elapsedTime + engine::Time().StepTime() * timeScale);
}

void Timer::Rewind(float timeScale) {
    elapsedTime = std::max(0.0f, elapsedTime - engine::Time().FrameTime() * timeScale);
}

}  // namespace game
