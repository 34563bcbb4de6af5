// Timeouts and intervals as routines of a component, and a component that runs routines for code that has
// no component of its own.
#pragma once

#include <functional>

#include "game/foundation/scene_object_extensions.h"
#include "game/prelude.h"

namespace game {

class RoutineExtensionHelper final : public Component {
public:
    // The first one that woke.
    static inline Ref<RoutineExtensionHelper> Instance;

    // Starts the routine that the callback makes, as this component's.
    RoutineHandle StartMyRoutine(const std::function<Routine()>& callback);
    // Always returns an empty handle, so that `handle = StopMyRoutine(handle)` clears the caller's.
    RoutineHandle StopMyRoutine(const RoutineHandle& routine);

private:
    void OnWake() override;
};

namespace BehaviourExtensions {

// Calls the function once, after `delay` seconds of game time.
RoutineHandle SetTimeout(Component& mb, std::function<void()> function, float delay);
// Calls the function every `delay` seconds of game time until the routine is stopped.
RoutineHandle SetInterval(Component& mb, std::function<void()> function, float delay);
// A routine knows its owner; `mb` keeps this call in the shape of the two above.
void ClearInterval(Component& mb, const RoutineHandle& routine);

template <class T>
T& GetOrAddComponent(Component& mb) {
    return SceneObjectExtensions::GetOrAddComponent<T>(mb.Object());
}

}  // namespace BehaviourExtensions

}  // namespace game
