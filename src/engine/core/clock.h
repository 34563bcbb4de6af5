// Game time: frames of any length, and physics steps of a fixed one.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

inline constexpr float kNormalStepTime = 0.02f;  // seconds

class Clock {
public:
    using WallTime = std::chrono::system_clock::time_point;

    // Game seconds that this frame covers. Inside a physics step it reads as the step time.
    float FrameTime() const { return inStep_ ? stepTime_ : frameTime_; }
    // The frame's seconds whatever the time scale.
    float RealFrameTime() const { return realFrameTime_; }
    float StepTime() const { return stepTime_; }
    // Game seconds since the world began; inside a physics step, that step's moment.
    double Now() const { return inStep_ ? steppedTo_ : now_; }
    double RealNow() const { return realNow_; }
    // The date and time of day. It advances with the frames unless a source has been set.
    WallTime WallNow() const;

    uint64_t FrameCount() const { return frameCount_; }
    uint64_t StepCount() const { return stepCount_; }
    bool InStep() const { return inStep_; }
    // How far this frame lies beyond the last physics step, in steps.
    float StepFraction() const;

    float Scale() const { return scale_; }
    void SetScale(float scale);
    void SetStepTime(float seconds);
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    void SetWallSource(std::function<WallTime()> source) { wallSource_ = std::move(source); }

    // For the frame loop.
    void BeginFrame(double realSeconds);
    // False when no further step is due in this frame.
    bool BeginStep();
    void EndStep() { inStep_ = false; }

private:
    double now_ = 0;
    double realNow_ = 0;
    double steppedTo_ = 0;
    float frameTime_ = 0;
    float realFrameTime_ = 0;
    float stepTime_ = kNormalStepTime;
    float scale_ = 1;
    uint64_t frameCount_ = 0;
    uint64_t stepCount_ = 0;
    int targetFrameRate_ = 60;
    bool inStep_ = false;
    std::function<WallTime()> wallSource_;
};

// The current world's clock.
Clock& Time();
inline float FrameTime() {
    return Time().FrameTime();
}
inline float StepTime() {
    return Time().StepTime();
}

}  // namespace engine
