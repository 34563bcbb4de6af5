/*
 * Animates values over time as chains of legs, which a service owns and advances in the Tweens
 * phase. A Tween is a handle, and its methods test that the chain still exists before they touch
 * it. Kill and KillTweensOf merely mark a chain as over; the service drops it at the end of a run,
 * so setters and callbacks may call them while the list is being walked. The functions for
 * positions, turns and scales supply a leg with a way to read its start and to write a value.
 */
#include "engine/animation/tween.h"

#include <deque>

#include "engine/scene/world.h"

namespace engine {

class RunningTween : public Referable {
public:
    struct Leg {
        Ref<Referable> target;
        float seconds;
        // Called when the leg first moves, not when it is made, so a later leg starts from where
        // the earlier ones left the value.
        std::function<Tween::Setter()> begin;
        Ease ease = Ease::OutQuad;
        bool backAndForth = false;
        Tween::Setter set;
    };

    // A tween also stops once the target of its current leg is gone. Advance asks this before each
    // Move, so setters may hold plain pointers to that target.
    bool IsActive() const { return !over && legs[current].target; }

    void Advance() {
        elapsed += realTime ? Time().RealFrameTime() : FrameTime();
        // Leftover time passes into the next leg: with legs of 0.2 s and 0.3 s, an elapsed 0.25
        // ends the first and starts the second at 0.05. A negative value is a delay, during which
        // not even `begin` is called.
        while (IsActive() && elapsed >= 0 && Move(legs[current])) {
            elapsed -= legs[current].seconds;
            if (current + 1 < legs.size()) {
                ++current;
            } else if (!std::exchange(over, true) && onDone) {
                // Not reached if the last leg's setter has just killed the tween.
                onDone();
            }
        }
    }

    std::deque<Leg> legs;  // one that is running stays where it is when more are added
    size_t current = 0;
    double elapsed = 0;  // in the current leg; below 0 during the delay
    bool realTime = false;
    bool over = false;
    std::function<void()> onDone;

private:
    // True once the leg is at its end.
    bool Move(Leg& leg) const {
        if (!leg.set) leg.set = leg.begin();
        // A swinging leg does not end by itself, so legs after it are not reached. One of zero
        // length does not swing and ends at once.
        const bool swings = leg.backAndForth && leg.seconds > 0;
        double fraction = leg.seconds > 0 ? elapsed / leg.seconds : 1;
        // Folds time into a rise and a fall: 1.25 becomes 0.75, and 2 becomes 0.
        if (swings) fraction = 1 - std::abs(1 - std::fmod(fraction, 2));
        leg.set(Eased(leg.ease, static_cast<float>(fraction)));
        return !swings && fraction >= 1;
    }
};

namespace {

struct Tweens final : Service {
    void Run(Phase phase) override {
        if (phase != Phase::Tweens) return;
        // Those that a callback starts move from the next frame on.
        for (size_t i = 0, count = all.size(); i < count; ++i) {
            // Looked up by index, since a callback may add to `all` and move its elements; the
            // tween itself stays put behind its pointer.
            RunningTween& tween = *all[i];
            try {
                tween.Advance();
            } catch (const std::exception& failure) {
                tween.over = true;
                LogFailure(tween.legs[tween.current].target, failure);
            }
        }
        std::erase_if(all, [](const auto& tween) { return !tween->IsActive(); });
    }

    std::vector<std::unique_ptr<RunningTween>> all;
};

Tween TweenVector(SceneObject& object, Vec3 (SceneObject::*get)() const, void (SceneObject::*set)(Vec3),
                  Vec3 to, float seconds) {
    return TweenValue(object, std::bind_front(get, &object), std::bind_front(set, &object), to, seconds);
}

// About one axis rather than by blending, so that an ease may overshoot.
Tween TweenTurn(SceneObject& object, Quat (SceneObject::*get)() const, void (SceneObject::*set)(Quat),
                Quat to, float seconds) {
    return Tween(object, seconds, [=, &object]() -> Tween::Setter {
        const Quat from = (object.*get)();
        const Quat turn = to * Inverse(from);
        // A quaternion and its negative are the same rotation, so flipping the axis when w is
        // below 0 takes the shorter way round.
        const Vec3 axis = Normalized(Vec3{turn.x, turn.y, turn.z} * (turn.w < 0 ? -1.0f : 1.0f));
        const float degrees = AngleBetween(from, to);
        return [=, &object](float fraction) {
            // The end is set exactly, free of rounding. With nothing to turn, the axis is zero and
            // cannot be used. An overshoot to 1.1 takes a turn of 90 degrees to 99.
            const bool there = fraction == 1 || axis == Vec3{};
            (object.*set)(there ? to : Quat::AroundAxis(axis, degrees * fraction) * from);
        };
    });
}

}  // namespace

Tween::Tween(Ref<Referable> target, float seconds, std::function<Setter()> begin)
    : running_(*Use<Tweens>().all.emplace_back(std::make_unique<RunningTween>())) {
    running_->legs.push_back({target, std::max(seconds, 0.0f), std::move(begin)});
}

Tween Tween::WithEase(Ease ease) const {
    // Only the last leg is changed, so after Then this is the last one added.
    if (running_) running_->legs.back().ease = ease;
    return *this;
}

Tween Tween::Then(Tween next) const {
    if (!running_) return next;
    // Just the legs are taken over, not the delay, clock or callback of `next`. It is then killed,
    // or its legs would run twice.
    if (next.IsActive()) std::ranges::copy(next.running_->legs, std::back_inserter(running_->legs));
    next.Kill();
    return *this;
}

Tween Tween::After(float seconds) const {
    // Delays add up: two calls with 0.5 before the start put `elapsed` at -1.
    if (running_) running_->elapsed -= seconds;
    return *this;
}

Tween Tween::InRealTime(bool realTime) const {
    if (running_) running_->realTime = realTime;
    return *this;
}

Tween Tween::OnDone(std::function<void()> callback) const {
    if (running_) running_->onDone = std::move(callback);
    return *this;
}

Tween Tween::BackAndForth() const {
    if (running_) running_->legs.back().backAndForth = true;
    return *this;
}

bool Tween::IsActive() const {
    return running_ && running_->IsActive();
}

void Tween::Kill() const {
    if (running_) running_->over = true;
}

void KillTweensOf(const Referable& target) {
    for (const auto& tween : Use<Tweens>().all) {
        const auto moves = [&target](const RunningTween::Leg& leg) {
            return leg.target.Pointer() == &target;
        };
        // One matching leg, even one not yet reached, ends the whole chain.
        if (std::ranges::any_of(tween->legs, moves)) tween->over = true;
    }
}

Tween TweenPosition(SceneObject& object, Vec3 to, float seconds) {
    return TweenVector(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween TweenHeight(SceneObject& object, float y, float seconds) {
    const auto set = [&object](float height) {
        // x and z are read afresh at each step, so something else may move the object sideways
        // meanwhile.
        object.SetPosition({object.Position().x, height, object.Position().z});
    };
    return TweenValue(
        object, [&object] { return object.Position().y; }, set, y, seconds);
}

Tween TweenLocalPosition(SceneObject& object, Vec3 to, float seconds) {
    return TweenVector(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween TweenRotation(SceneObject& object, Quat to, float seconds) {
    return TweenTurn(object, &SceneObject::Rotation, &SceneObject::SetRotation, to, seconds);
}

Tween TweenLocalRotation(SceneObject& object, Quat to, float seconds) {
    return TweenTurn(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, to, seconds);
}

Tween TweenScale(SceneObject& object, Vec3 to, float seconds) {
    return TweenVector(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

}  // namespace engine
