// One animator's way through its controller: the parameters' values, the state that plays and the cross-fade.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/rig.h"
#include "engine/animation/state_behaviour.h"
#include "engine/content/field_table.h"

namespace engine {

class StatePlayer {
public:
    // Throws a ContentError where the controller does not suit the animator's objects.
    StatePlayer(Animator& animator, const StateGraph& graph);

    double Value(size_t parameter) const { return values_[parameter]; }
    void SetValue(size_t parameter, double value);
    size_t State() const { return requested_.value_or(current_.state); }
    void Request(size_t state);

    // Nothing would change if it advanced.
    bool IsResting() const { return resting_; }
    void Wake() { resting_ = false; }
    void Advance(float seconds);
    // Leaves the state, and is as new.
    void Rewind();
    // Puts back whatever it has animated.
    void Release() { rig_.Release(); }
    // Its objects, for one who poses them in its stead.
    Rig& GetRig() { return rig_; }

private:
    struct BoundState {
        Rig::BoundClip clip;
        std::vector<Call> events;
        std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    };

    struct Playhead {
        size_t state = 0;
        double progress = 0;  // passes of the clip
    };

    BoundState Bind(const StateGraph::State& state);
    float SpeedOf(size_t state) const;
    void Move(Playhead& playhead, float seconds) const;
    void Play(float seconds);
    void RaiseEvents(double from);
    const StateGraph::Transition* DueTransition() const;
    bool Holds(const StateGraph::Condition& condition) const;
    void Take(const StateGraph::Transition& transition);
    void Enter(size_t state, float fadeSeconds);
    void Leave();
    void Notify(void (StateBehaviour::*hook)(Animator&, StateInfo));
    void PoseObjects();
    bool IsFading() const { return faded_ < fadeSeconds_; }
    bool HasSettled() const;

    Animator& animator_;
    const StateGraph& graph_;
    Rig rig_;
    std::vector<BoundState> states_;
    std::vector<double> values_;

    Playhead current_;
    std::optional<size_t> requested_;
    bool entered_ = false;
    bool resting_ = false;

    // The state that is being left plays on, unless it was itself still fading in: then its last frame is
    // held.
    std::optional<Playhead> previous_;
    float fadeSeconds_ = 0;
    float faded_ = 0;
    Rig::Frame frame_;
    Rig::Frame previousFrame_;
};

}  // namespace engine
