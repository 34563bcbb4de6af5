/*
 * Spawns a particle effect on entry and, when Looping, again at intervals measured in state
 * lengths. Both paths test the same condition and share loopTime, but they choose the place
 * differently: an entry uses the model or the first bone, while a repeat may use the lowest of
 * several. Verify checks the bones beforehand, since the spawning code dereferences them
 * unchecked.
 */
#include "game/player/animation/play_vfx.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/content/field_table.h"

namespace game {

void PlayVFX::OnEnter(Animator& animator, StateInfo) {
    SceneObject& place = PlayOnBone ? *BoneTransforms(animator).front() : animator.Object();
    if (ConditionHolds(animator)) {
        Particle->Instantiate(place.Position() + PlayOffset, {}, InstanceInTransform ? Ref(place) : nullptr);
    }
    // Set even when the condition failed, so the first repeat is timed from the entry and not from
    // a spawn.
    loopTime = Time().Now();
}

// The repeats are spawned free, so that they stay where the character left them.
void PlayVFX::OnFrame(Animator& animator, StateInfo stateInfo) {
    // For a state of 2 seconds and a LoopingTime of 0.5, the next spawn comes in the first frame
    // more than 1 second after the last try.
    if (!Looping || Time().Now() - loopTime <= stateInfo.length * LoopingTime) return;
    if (ConditionHolds(animator)) {
        // MultipleBone takes precedence over PlayOnBone for the repeats.
        SceneObject& place = MultipleBone ? LowestBone(animator)
                             : PlayOnBone ? *BoneTransforms(animator).front()
                                          : animator.Object();
        Particle->Instantiate(place.Position() + PlayOffset);
    }
    // A try that the condition turned down also starts a new interval, so the condition is not
    // tested again in the next frame.
    loopTime = Time().Now();
}

bool PlayVFX::ConditionHolds(const Animator& animator) const {
    if (!HasCondition) return true;
    // The comparison is strict: a float equal to MinValue does not hold.
    return FloatCondition ? animator.GetFloat(Condition) > MinValue : animator.GetBool(Condition);
}

// Filled at the first call and kept, so later changes to Bone, Bones or MultipleBone have no
// effect on it.
const std::vector<Ref<SceneObject>>& PlayVFX::BoneTransforms(const Animator& animator) {
    if (boneTransforms.empty()) {
        if (MultipleBone) {
            for (const HumanoidBone bone : Bones) boneTransforms.push_back(animator.Bone(bone));
        } else {
            boneTransforms.push_back(animator.Bone(Bone));
        }
    }
    return boneTransforms;
}

// The first of those at the least height.
SceneObject& PlayVFX::LowestBone(const Animator& animator) {
    const auto byHeight = [](const Ref<SceneObject>& bone) { return bone->Position().y; };
    return *std::ranges::min(BoneTransforms(animator), {}, byHeight);
}

// The bones must be there whenever a spawn may be placed at them.
void PlayVFX::Verify(const Animator& animator) const {
    if (HasCondition) {
        animator.RequireParameter(Condition, FloatCondition ? ParameterKind::Float : ParameterKind::Bool);
    }
    // MultipleBone without PlayOnBone matters only to the repeats, as an entry then spawns at the
    // model.
    if (!PlayOnBone && !(MultipleBone && Looping)) return;
    // The same choice as in BoneTransforms; the two must stay in step, or bones would be used that
    // were not checked here.
    const std::vector<HumanoidBone> used = MultipleBone ? Bones : std::vector{Bone};
    if (used.empty()) throw ContentError("PlayVFX has no Bones to play on");
    for (const HumanoidBone bone : used) {
        if (!animator.Bone(bone)) throw ContentError(Text("the model has no bone ", bone));
    }
}

void PlayVFX::Describe(FieldTable& table) {
    table.Field("Particle", Particle);
    table.Field("InstanceInTransform", InstanceInTransform);
    table.Field("PlayOnBone", PlayOnBone);
    table.Field("Bone", Bone);
    table.Field("MultipleBone", MultipleBone);
    table.Field("Bones", Bones);
    table.Field("PlayOffset", PlayOffset);
    table.Field("Looping", Looping);
    table.Field("LoopingTime", LoopingTime);
    table.Field("HasCondition", HasCondition);
    table.Field("Condition", Condition);
    table.Field("FloatCondition", FloatCondition);
    table.Field("MinValue", MinValue);
}

}  // namespace game
