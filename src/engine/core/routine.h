// Routines: work that spans frames, written top to bottom as a coroutine.
//
//     Routine Door::Swing(float seconds) {
//         Open();
//         co_await Seconds(seconds);
//         co_await Until([this] { return !blocked; });
//         co_await Close();  // another routine
//     }
//
// Take parameters by value (a Ref, not a reference), and never make a capturing lambda a coroutine.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class RunningRoutine;

// A routine that has not begun. Start it on a component, or await it from another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Coroutine ended) noexcept { return ended.promise().caller; }
        void await_resume() noexcept {}
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    ~Routine();

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Coroutine caller) noexcept;
    void await_resume() const;

private:
    friend class RunningRoutine;

    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

// What a routine waits for. Made by the functions below.
struct Wait {
    enum class Kind { Frame, Step, GameTime, RealTime };

    Kind kind = Kind::Frame;
    double until = 0;
    uint64_t begunIn = 0;  // the frame's number, or the step's

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Coroutine waiting) const noexcept;
    void await_resume() const noexcept {}
};

Wait NextFrame();
// The end of the next physics step, after its contacts.
Wait NextStep();
// Game time, so slow motion stretches it and a pause holds it. Always at least one frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);

// Tests at once, and then once a frame.
template <class Condition>
Routine Until(Condition condition) {
    while (!condition()) co_await NextFrame();
}

class RunningRoutine : public Referable {
public:
    RunningRoutine(Ref<Referable> owner, Routine routine);

private:
    friend class RoutineHandle;
    friend class RoutineScheduler;
    friend struct Wait;

    void Resume();

    Ref<Referable> owner_;
    Routine routine_;
    std::coroutine_handle<> innermost_;
    Wait wait_;
    bool over_ = false;
};

// Names a started routine. An empty handle, or one whose routine has ended, is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine& running) : running_(running) {}

    bool IsRunning() const { return running_ && !running_->over_; }
    // A routine that stops itself, through however many calls, runs on to its next wait and ends there.
    void Stop() const;

private:
    Ref<RunningRoutine> running_;
};

// Resumes the world's routines, in the order in which they were started.
class RoutineScheduler {
public:
    // Runs the first pass before it returns.
    RoutineHandle Start(Ref<Referable> owner, Routine routine);
    void StopAllOf(const Referable& owner);

    // For the frame loop.
    void ResumeAfterStep();
    void ResumeInFrame();
    void DropEnded();

private:
    template <class IsDue>
    void ResumeThose(IsDue isDue);

    std::vector<std::unique_ptr<RunningRoutine>> routines_;
};

}  // namespace engine
