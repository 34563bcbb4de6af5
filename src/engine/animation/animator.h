// Plays a controller's states on the objects below it. Game code steers it through named parameters.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/humanoid.h"
#include "engine/animation/parameter_id.h"
#include "engine/core/listeners.h"
#include "engine/scene/component.h"

namespace engine {

class AnimationClip;
class AnimatorController;
class LimbSolver;
class StatePlayer;

// Disabled, it holds its state and leaves the objects alone. Deactivated, it forgets its parameters and
// begins again in the entry state.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    // A parameter that the controller lacks, or has as another kind, is a logged error; it reads as 0.
    void SetFloat(const ParameterId& id, float value);
    void SetInt(const ParameterId& id, int value);
    void SetBool(const ParameterId& id, bool value);
    // A trigger stays set until a transition uses it up, or it is reset.
    void SetTrigger(const ParameterId& id);
    void ResetTrigger(const ParameterId& id);
    float GetFloat(const ParameterId& id) const;
    bool GetBool(const ParameterId& id) const;
    // For checking content as it loads: throws a ContentError unless there is such a parameter.
    void RequireParameter(const ParameterId& id, ParameterKind kind) const;

    // Cuts to the beginning of that state, in this frame's animation phase.
    void Play(const std::string& state);
    // The state that plays, or that is being faded into.
    std::string_view StateName() const;

    Ref<AnimatorController> Controller() const { return controller_; }
    // Begins again in the new controller's entry state, with its parameters at their defaults.
    void SetController(Ref<AnimatorController> controller);

    // Whether a clip's `motion` moves the animator's own object.
    bool RootMotion() const { return rootMotion_; }
    void SetRootMotion(bool on) { rootMotion_ = on; }

    // Empty when the model has no such bone.
    Ref<SceneObject> Bone(HumanoidBone bone) const;

    // While a timeline drives it, its states hold where they are and its animation phase poses that clip,
    // `progress` passes in, instead. Released, it puts back what only the timeline animated and resumes its
    // states where they were; one without states leaves its objects where the timeline left them.
    void PoseTimelineClip(const AnimationClip& clip, double progress);
    void ReleaseTimeline();
    bool IsDrivenByTimeline() const;

    // Runs each frame once the clips have posed the model. Goals set in it hold for that frame.
    Listeners OnIKPass;
    // In the world: the goal of the last IK pass, or else where the hand or foot is.
    Vec3 IKPosition(IKGoal goal) const;
    void SetIKPosition(IKGoal goal, Vec3 position);
    void SetIKWeight(IKGoal goal, float weight);

    void Describe(FieldTable& table) override;
    void OnLoaded() override;

private:
    friend class Animators;

    void OnEnabled() override;
    void OnDisabled() override;

    bool HasStates() const { return controller_ && player_; }
    // Logs an error when there is no such parameter.
    std::optional<size_t> Locate(const ParameterId& id, ParameterKind kind) const;
    double Read(const ParameterId& id, ParameterKind kind) const;
    void Write(const ParameterId& id, ParameterKind kind, double value);
    void SetTrue(const ParameterId& id) { SetBool(id, true); }
    void SetFalse(const ParameterId& id) { SetBool(id, false); }
    void DescribeParameters(FieldTable& table);
    LimbSolver& Limbs() const;
    void Advance();
    void PoseTimeline();
    void RunIKPass();

    Ref<AnimatorController> controller_;
    std::shared_ptr<StatePlayer> player_;  // shared: a state behaviour may replace it while it runs
    mutable std::unique_ptr<LimbSolver> limbs_;
    struct TimelineDrive;
    std::unique_ptr<TimelineDrive> timeline_;  // once a timeline has driven it
    bool rootMotion_ = false;
    bool realTime_ = false;
    bool listed_ = false;
};

}  // namespace engine
