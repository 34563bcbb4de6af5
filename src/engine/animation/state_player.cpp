/*
 * Plays a state graph for one animator: it binds each state's clip, event calls and behaviours up
 * front, then moves playheads, raises callbacks, takes transitions and poses the objects. Advance
 * either enters a requested state or plays the current one, then takes at most one due transition,
 * and poses last. A request is only noted until the next Advance. Progress counts passes of a clip
 * and is not wrapped, so 2.25 is a quarter into the third pass; events and transitions rely on
 * that.
 */
#include "engine/animation/state_player.h"

#include "engine/animation/animator.h"

namespace engine {

StatePlayer::StatePlayer(Animator& animator, const StateGraph& graph)
    : animator_(animator), graph_(graph), rig_(animator.Object()), values_(graph.parameters.size()) {
    for (const StateGraph::State& state : graph.states) states_.push_back(Bind(state));
    // Binding must be finished by now, as it creates the rig's slots: sampling an empty clip gives
    // a frame with one empty entry for each.
    rig_.Sample({}, 0, frame_);
    previousFrame_ = frame_;
    Rewind();
}

StatePlayer::BoundState StatePlayer::Bind(const StateGraph::State& state) {
    Reader::Checks checks;
    Reader reader(animator_, &animator_.Object(), checks);
    BoundState bound{rig_.Bind(*state.clip)};
    for (const AnimationClip::Event& event : state.clip->Events()) {
        bound.events.push_back(ReadAs<Call>(event.call, reader));
    }
    for (const Node& item : state.behaviours.Items()) {
        for (const auto& [type, fields] : item.Entries()) {
            StateBehaviour& behaviour = *bound.behaviours.emplace_back(
                reader.Types().Create<StateBehaviour>(type, "state behaviour"));
            reader.ReadObject(behaviour, fields);
            // Verify is put off until checks.Run() below, when the fields have been read. The
            // captured reference survives the vector's growth, because the vector holds pointers.
            reader.Later(type, [this, &behaviour] { behaviour.Verify(animator_); });
        }
    }
    checks.Run();
    return bound;
}

void StatePlayer::SetValue(size_t parameter, double value) {
    if (std::exchange(values_[parameter], value) != value) Wake();
}

void StatePlayer::Request(size_t state) {
    requested_ = state;
    Wake();
}

void StatePlayer::Rewind() {
    // Comes before the values are reset, so that OnLeave still finds the old ones.
    Leave();
    for (size_t i = 0; i < values_.size(); ++i) values_[i] = graph_.parameters[i].initial;
    Request(0);
}

// Any callback may deactivate the object, which rewinds; hence the tests of `entered_` along the way.
void StatePlayer::Advance(float seconds) {
    if (requested_) {
        // The request is cleared before entering, so that one made in OnEnter is kept for the next
        // Advance.
        Enter(*std::exchange(requested_, std::nullopt), 0);
    } else {
        Play(seconds);
    }
    if (!entered_) return;

    const StateGraph::Transition* transition = DueTransition();
    if (transition) Take(*transition);
    resting_ = !transition && HasSettled();
    if (entered_) PoseObjects();
}

float StatePlayer::SpeedOf(size_t state) const {
    const StateGraph::State& its = graph_.states[state];
    // A negative parameter counts as 0, which stops the state instead of playing it backwards.
    const double factor = its.speedParameter ? std::max(values_[*its.speedParameter], 0.0) : 1;
    return its.speed * static_cast<float>(factor);
}

void StatePlayer::Move(Playhead& playhead, float seconds) const {
    playhead.progress += seconds * SpeedOf(playhead.state) / states_[playhead.state].clip.clip->Length();
}

void StatePlayer::Play(float seconds) {
    const double from = current_.progress;
    Move(current_, seconds);
    if (IsFading() && previous_) Move(*previous_, seconds);
    faded_ += seconds;

    if (animator_.RootMotion()) {
        // Only the current state's clip moves the object, even during a fade.
        const AnimationClip& clip = *states_[current_.state].clip.clip;
        SceneObject& object = animator_.Object();
        const Vec3 travel = clip.Travel(current_.progress) - clip.Travel(from);
        object.SetLocalPosition(object.LocalPose().ToWorld(travel));
    }
    RaiseEvents(from);
    if (entered_) Notify(&StateBehaviour::OnFrame);
}

void StatePlayer::RaiseEvents(double from) {
    const BoundState& state = states_[current_.state];
    const AnimationClip& clip = *state.clip.clip;
    for (size_t i = 0; i < state.events.size() && entered_; ++i) {
        const double at = clip.Events()[i].at;
        // For a looping clip this is the event's first occurrence not before `from`. With `at`
        // 0.25 and a step from 1.1 to 1.3, ceil(0.85) gives 1.25, so it is raised. An event
        // exactly at the step's end is left to the next step.
        const double next = clip.Loops() ? at + std::max(std::ceil(from - at), 0.0) : at;
        if (next >= from && next < current_.progress) Guarded(animator_, state.events[i]);
    }
}

const StateGraph::Transition* StatePlayer::DueTransition() const {
    const auto isDue = [this](const StateGraph::Transition& transition) {
        return current_.progress >= transition.after &&
               std::ranges::all_of(transition.conditions, [this](const auto& one) { return Holds(one); });
    };
    for (const StateGraph::Transition& transition : graph_.fromAnyState) {
        // A lasting condition would otherwise restart its state in every frame.
        if ((transition.to != current_.state || transition.usesTrigger) && isDue(transition))
            return &transition;
    }
    const auto& own = graph_.states[current_.state].transitions;
    const auto found = std::ranges::find_if(own, isDue);
    return found == own.end() ? nullptr : &*found;
}

bool StatePlayer::Holds(const StateGraph::Condition& condition) const {
    using enum StateGraph::Condition::Test;
    const double value = values_[condition.parameter];
    switch (condition.test) {
        case Less:
            return value < condition.value;
        case Greater:
            return value > condition.value;
        case Equal:
            return value == condition.value;
        default:
            return value != condition.value;
    }
}

void StatePlayer::Take(const StateGraph::Transition& transition) {
    for (const StateGraph::Condition& condition : transition.conditions) {
        // A trigger is used up by the transition that it sets off. This comes before Enter, so
        // that OnEnter may set it again.
        if (graph_.parameters[condition.parameter].kind == ParameterKind::Trigger) {
            values_[condition.parameter] = 0;
        }
    }
    Enter(transition.to, transition.fade);
}

void StatePlayer::Enter(size_t state, float fadeSeconds) {
    // The order matters: Leave notifies the state still in current_, and IsFading must judge the
    // old fade before its times are overwritten.
    Leave();
    previous_ = IsFading() ? std::nullopt : std::optional(current_);
    previousFrame_ = frame_;
    fadeSeconds_ = fadeSeconds;
    faded_ = 0;
    current_ = {state};
    entered_ = true;
    Notify(&StateBehaviour::OnEnter);
}

void StatePlayer::Leave() {
    // The flag is cleared first, so a hook that rewinds does not bring on a second OnLeave.
    if (std::exchange(entered_, false)) Notify(&StateBehaviour::OnLeave);
}

void StatePlayer::Notify(void (StateBehaviour::*hook)(Animator&, StateInfo)) {
    const BoundState& state = states_[current_.state];
    const float speed = SpeedOf(current_.state);
    // A clip of 2 s at speed 4 reports 0.5 s; a stopped state reports its length at speed 1.
    const StateInfo info{state.clip.clip->Length() / (speed > 0 ? speed : 1)};
    for (const auto& behaviour : state.behaviours) {
        Guarded(animator_, [&] { (*behaviour.*hook)(animator_, info); });
    }
}

void StatePlayer::PoseObjects() {
    rig_.Sample(states_[current_.state].clip, current_.progress, frame_);
    // IsFading also keeps the divisor above zero. At 0.1 s into a fade of 0.4 s, the new state
    // weighs 0.25. Without previous_, previousFrame_ still holds the pose from when the fade
    // began.
    if (IsFading()) {
        if (previous_) rig_.Sample(states_[previous_->state].clip, previous_->progress, previousFrame_);
        rig_.Blend(previousFrame_, frame_, faded_ / fadeSeconds_);
    }
    rig_.Apply(frame_);
}

bool StatePlayer::HasSettled() const {
    const BoundState& state = states_[current_.state];
    if (requested_ || IsFading() || !state.behaviours.empty()) return false;
    // Progress must be past 1, not at it, since an event at exactly 1 is raised only by a step
    // that goes beyond it.
    if (state.clip.clip->Loops() || current_.progress <= 1) return false;
    // Such a transition may become due through time alone, even after the clip's end. One that
    // lacks only its conditions can wait, because SetValue wakes the player.
    const auto waits = [this](const StateGraph::Transition& one) { return current_.progress < one.after; };
    return std::ranges::none_of(graph_.states[current_.state].transitions, waits) &&
           std::ranges::none_of(graph_.fromAnyState, waits);
}

}  // namespace engine
