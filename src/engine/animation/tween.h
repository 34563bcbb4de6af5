// Tweens: a value that glides to a goal by itself.
//
//     TweenScale(coin, kOne * 1.5f, 0.2f).WithEase(Ease::OutBack)
//         .Then(TweenPosition(coin, goal, 0.5f))
//         .OnDone([this] { Arrive(); });
//
// A tween reads its starting value when it begins to move, which is after its delay and after whatever stands
// before it in a sequence. It goes on while its target is inactive, and ends when the target is gone.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/animation/ease.h"
#include "engine/scene/scene_object.h"

namespace engine {

class RunningTween;

// Names a tween or a sequence of them. An empty handle, or one whose tween has ended, is harmless.
class Tween {
public:
    // Takes the eased fraction, which may lie beyond 0..1.
    using Setter = std::function<void(float)>;

    Tween() = default;
    // `begin` is called when it begins to move.
    Tween(Ref<Referable> target, float seconds, std::function<Setter()> begin);

    // Of the last tween in the sequence; OutQuad unless this says otherwise.
    Tween WithEase(Ease ease) const;
    // Makes `next` the end of this sequence; its own handle is spent.
    Tween Then(Tween next) const;

    // These are for the whole sequence.
    Tween After(float seconds) const;
    Tween InRealTime(bool realTime = true) const;
    // Not called for one that is killed, or whose target is gone.
    Tween OnDone(std::function<void()> callback) const;

    // Its last tween swings between start and goal for ever.
    Tween BackAndForth() const;

    bool IsActive() const;
    // Leaves the value where it is.
    void Kill() const;

private:
    Ref<RunningTween> running_;
};

void KillTweensOf(const Referable& target);

// For a float, Vec2 or Vec3 that `get()` reads and `set(value)` writes.
template <class Get, class Set>
Tween TweenValue(Ref<Referable> target, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> to,
                 float seconds) {
    return Tween(target, seconds, [=]() -> Tween::Setter {
        return [=, from = get()](float fraction) { set(fraction == 1 ? to : from + (to - from) * fraction); };
    });
}

Tween TweenPosition(SceneObject& object, Vec3 to, float seconds);
// Leaves the world's x and z to whatever else moves it.
Tween TweenHeight(SceneObject& object, float y, float seconds);
Tween TweenLocalPosition(SceneObject& object, Vec3 to, float seconds);
// Both turn the shorter way round.
Tween TweenRotation(SceneObject& object, Quat to, float seconds);
Tween TweenLocalRotation(SceneObject& object, Quat to, float seconds);
Tween TweenScale(SceneObject& object, Vec3 to, float seconds);

}  // namespace engine
