// Spawns a particle effect when its state is entered, at the model or at one of its bones, and again at an
// interval while the state plays.
#pragma once

#include <vector>

#include "engine/animation/humanoid.h"
#include "engine/animation/parameter_id.h"
#include "engine/animation/state_behaviour.h"
#include "engine/content/template.h"
#include "game/prelude.h"

namespace game {

class PlayVFX final : public StateBehaviour {
public:
    void Describe(FieldTable& table) override;
    void Verify(const Animator& animator) const override;

    void OnEnter(Animator& animator, StateInfo) override;
    void OnFrame(Animator& animator, StateInfo stateInfo) override;

    Ref<Template> Particle;
    bool InstanceInTransform = false;  // the effect spawned on entry follows the place it was spawned at
    bool PlayOnBone = false;
    HumanoidBone Bone = HumanoidBone::Hips;
    bool MultipleBone = false;
    std::vector<HumanoidBone> Bones;
    Vec3 PlayOffset;
    bool Looping = false;
    float LoopingTime = 1;  // state lengths from one spawn to the next
    bool HasCondition = false;
    ParameterId Condition;
    bool FloatCondition = false;  // the condition is a float above MinValue, else a bool that is true
    float MinValue = 0;

private:
    bool ConditionHolds(const Animator& animator) const;
    // Looked up once.
    const std::vector<Ref<SceneObject>>& BoneTransforms(const Animator& animator);
    SceneObject& LowestBone(const Animator& animator);

    double loopTime = 0;  // when it last spawned, or tried to
    std::vector<Ref<SceneObject>> boneTransforms;
};

}  // namespace game
