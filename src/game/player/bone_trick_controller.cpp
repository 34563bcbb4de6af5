/*
 * Hands the runner a bone and spends it. DropBone runs the stored actions and empties their list,
 * then throws the bone, publishes it as a global and alerts the dogs near the drop point. It does
 * not check for a bone itself, so a caller asks HasBone first.
 */
#include "game/player/bone_trick_controller.h"

#include "engine/content/field_table.h"
#include "engine/machine/state_machine.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/foundation/layers.h"
#include "game/foundation/vibration_controller.h"

namespace game {
namespace {

constexpr float kThrowForce = 20;   // newtons towards -x, for one step
constexpr float kScatterForce = 5;  // newtons at most, along y and along z
constexpr float kScentRadius = 5;   // metres

void TellDogsAround(Vec3 pos) {
    const std::vector<Ref<Collider>> dogs = Use<Physics>().OverlapSphere(pos, kScentRadius, kDogMask);
    Log(dogs.size());
    for (const Ref<Collider>& dog : dogs) {
        if (const Ref<StateMachine> machine = dog->Sibling<StateMachine>()) machine->SendEvent("BoneDropped");
    }
}

}  // namespace

void BoneTrickController::Initialize(Ref<Referable> owner, std::function<void()> action) {
    eventList.Add(owner, std::move(action));
    hasBone_ = true;
}

void BoneTrickController::DropBone(Vec3 pos) {
    VibrationController::Vibrate(VibrationType::ImpactHeavy);
    eventList.Invoke();
    eventList.Clear();
    hasBone_ = false;

    // Set before the event goes out, so a state machine that looks the bone up on hearing it finds
    // this one.
    Global<Ref<SceneObject>>("DroppedBone").Set(ThrowBone(pos));
    TellDogsAround(pos);
}

SceneObject& BoneTrickController::ThrowBone(Vec3 pos) const {
    SceneObject& bone = Bone->Instantiate(pos);
    Use<Physics>().IgnorePair(*Sibling<Collider>(), *bone.Get<Collider>());
    // The ranges are lopsided: y gets -2.5 to 5 newtons and z gets -5 to 2.5, so the scatter leans
    // upwards and towards -z.
    const float upwards = Random().Float(-0.5f, 1);
    const float sideways = Random().Float(-1, 0.5f);
    bone.Get<RigidBody>()->AddForce({-kThrowForce, kScatterForce * upwards, kScatterForce * sideways});
    return bone;
}

void BoneTrickController::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Required("Bone", Bone);
    table.State("HasBone", hasBone_);
}

}  // namespace game
