// A stopwatch that counts up to a duration, in frame time, real time or physics steps.
#pragma once

namespace game {

class Timer {
public:
    explicit Timer(float duration = 1) : duration(duration) {}

    float ElapsedTime() const { return elapsedTime; }
    // Not below 0. Past the duration it stops there and is finished; short of it, it is not.
    void SetElapsedTime(float value);
    float Duration() const { return duration; }
    // Not below 0. Shorter than the elapsed time, it finishes the timer there; longer, it unfinishes it.
    void SetDuration(float value);
    bool IsFinished() const { return isFinished; }

    // Elapsed over duration; a timer without duration reads as done.
    float Percentage() const;
    float InversePercentage() const;
    // These set the elapsed time as the share of the duration, without any limit.
    void SetPercentage(float value);
    void SetInversePercentage(float value);

    void Reset();
    // By the frame time (real time when isUnscaled) times timeScale.
    void Tick(float timeScale = 1);
    // By the physics step times timeScale.
    void TickFixed(float timeScale = 1);
    // Back by the frame time times timeScale, not below 0; a finished timer stays finished.
    void Rewind(float timeScale = 1);

    bool isUnscaled = false;

private:
    float elapsedTime = 0;  // seconds
    float duration;         // seconds
    bool isFinished = false;
};

}  // namespace game
