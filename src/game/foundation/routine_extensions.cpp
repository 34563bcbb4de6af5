/*
 * Wraps plain functions in routines that wait before they call, once or again and again, and that
 * are ended through their handle. SetTimeout and SetInterval move the function into the routine's
 * own parameter, so it outlives the call that set it up.
 */
#include "game/foundation/routine_extensions.h"

namespace game {
namespace {

Routine CallLater(std::function<void()> function, float delay) {
    co_await Seconds(delay);
    function();
}

Routine CallEvery(std::function<void()> function, float delay) {
    // An empty function ends the routine before any wait. Otherwise the wait comes first, so with
    // a delay of 2 the first call comes after 2 seconds and not at the start.
    while (function) {
        co_await Seconds(delay);
        function();
    }
}

}  // namespace

void RoutineExtensionHelper::OnWake() {
    if (!Instance) Instance = this;
}

RoutineHandle RoutineExtensionHelper::StartMyRoutine(const std::function<Routine()>& callback) {
    return StartRoutine(callback());
}

RoutineHandle RoutineExtensionHelper::StopMyRoutine(const RoutineHandle& routine) {
    routine.Stop();
    return {};
}

RoutineHandle BehaviourExtensions::SetTimeout(Component& mb, std::function<void()> function, float delay) {
    return mb.StartRoutine(CallLater(std::move(function), delay));
}

RoutineHandle BehaviourExtensions::SetInterval(Component& mb, std::function<void()> function, float delay) {
    return mb.StartRoutine(CallEvery(std::move(function), delay));
}

void BehaviourExtensions::ClearInterval(Component& /*mb*/, const RoutineHandle& routine) {
    routine.Stop();
}

}  // namespace game
