/*
 * Runs coroutines across frames by resuming, for each started routine, the innermost coroutine
 * once its wait is due. Awaiting another routine starts it at once under the same RunningRoutine;
 * when it ends, control returns to the caller, where any failure is rethrown. Ending a routine
 * only marks it, and DropEnded frees it, so that must not be called from inside a routine.
 */
#include "engine/core/routine.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr double kRoundingSlack = 1e-6;  // seconds; 0.1 s is six frames at 60 a second, not seven

}  // namespace

Routine::~Routine() {
    // A moved-from Routine has no handle. Destroying a frame also destroys the Routine it is
    // awaiting, and so the whole chain below.
    if (coroutine_) coroutine_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Coroutine caller) noexcept {
    coroutine_.promise().caller = caller;
    coroutine_.promise().running = caller.promise().running;
    return coroutine_;
}

void Routine::await_resume() const {
    if (coroutine_.promise().failure) std::rethrow_exception(coroutine_.promise().failure);
}

void Wait::await_suspend(Routine::Coroutine waiting) const noexcept {
    RunningRoutine& running = *waiting.promise().running;
    // The next resume goes straight to this coroutine, not to the outer ones that await it.
    running.innermost_ = waiting;
    running.wait_ = *this;
}

Wait NextFrame() {
    return {Wait::Kind::Frame, 0, Time().FrameCount()};
}

Wait NextStep() {
    return {Wait::Kind::Step, 0, Time().StepCount()};
}

Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, Time().Now() + seconds, Time().FrameCount()};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, Time().RealNow() + seconds, Time().FrameCount()};
}

RunningRoutine::RunningRoutine(Ref<Referable> owner, Routine routine)
    : owner_(owner), routine_(std::move(routine)), innermost_(routine_.coroutine_) {
    // The promise keeps this address, so a RunningRoutine must stay where it was built; the
    // scheduler boxes each one.
    routine_.coroutine_.promise().running = this;
}

void RunningRoutine::Resume() {
    innermost_.resume();
    // Not done means that some coroutine in the chain has recorded a new wait.
    if (!routine_.coroutine_.done()) return;
    over_ = true;
    Guarded(owner_, [this] { routine_.await_resume(); });
}

void RoutineHandle::Stop() const {
    // Only marked, because the routine may be the very one calling, and its frame must outlive the
    // call.
    if (running_) running_->over_ = true;
}

RoutineHandle RoutineScheduler::Start(Ref<Referable> owner, Routine routine) {
    RunningRoutine& running =
        *routines_.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    running.Resume();
    return RoutineHandle(running);
}

void RoutineScheduler::StopAllOf(const Referable& owner) {
    for (const auto& running : routines_) {
        if (running->owner_.Pointer() == &owner) running->over_ = true;
    }
}

template <class IsDue>
void RoutineScheduler::ResumeThose(IsDue isDue) {
    // The count is taken first: routines started during this loop have already had their first
    // pass and wait for a later call.
    for (size_t i = 0, count = routines_.size(); i < count; ++i) {
        RunningRoutine& running = *routines_[i];
        if (!running.owner_) running.over_ = true;
        if (!running.over_ && isDue(running.wait_)) running.Resume();
    }
}

void RoutineScheduler::ResumeAfterStep() {
    const uint64_t step = Time().StepCount();
    ResumeThose([step](const Wait& wait) { return wait.kind == Wait::Kind::Step && wait.begunIn < step; });
}

void RoutineScheduler::ResumeInFrame() {
    const Clock& clock = Time();
    ResumeThose([&clock](const Wait& wait) {
        // A wait never ends in the frame it began in, so even Seconds(0) takes one. NextFrame
        // leaves `until` at 0, so the frame number decides.
        if (wait.kind == Wait::Kind::Step || wait.begunIn == clock.FrameCount()) return false;
        const double now = wait.kind == Wait::Kind::RealTime ? clock.RealNow() : clock.Now();
        return now + kRoundingSlack >= wait.until;
    });
}

void RoutineScheduler::DropEnded() {
    std::erase_if(routines_, [](const auto& running) { return running->over_ || !running->owner_; });
}

}  // namespace engine
