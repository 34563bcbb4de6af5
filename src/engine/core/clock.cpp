#include "engine/core/clock.h"

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr double kLongestFrame = 1.0 / 3;  // seconds; a stall must not fast-forward the game
constexpr float kShortestStep = 0.0001f;   // seconds; keeps a frame's steps finite
constexpr double kRoundingSlack = 1e-7;    // seconds; a step that falls on a frame belongs to it

}  // namespace

Clock::WallTime Clock::WallNow() const {
    if (wallSource_) return wallSource_();
    return WallTime{} + duration_cast<WallTime::duration>(std::chrono::duration<double>(realNow_));
}

float Clock::StepFraction() const {
    return Clamp01(static_cast<float>(now_ - steppedTo_) / stepTime_);
}

void Clock::SetScale(float scale) {
    scale_ = std::max(scale, 0.0f);
}

void Clock::SetStepTime(float seconds) {
    stepTime_ = std::max(seconds, kShortestStep);
}

void Clock::BeginFrame(double realSeconds) {
    realSeconds = std::clamp(realSeconds, 0.0, kLongestFrame);
    ++frameCount_;
    realNow_ += realSeconds;
    now_ += realSeconds * scale_;
    realFrameTime_ = static_cast<float>(realSeconds);
    frameTime_ = realFrameTime_ * scale_;
}

bool Clock::BeginStep() {
    if (steppedTo_ + stepTime_ > now_ + kRoundingSlack) return false;
    steppedTo_ += stepTime_;
    ++stepCount_;
    return inStep_ = true;
}

}  // namespace engine
