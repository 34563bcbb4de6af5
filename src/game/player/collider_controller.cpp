#include "game/player/collider_controller.h"

#include "engine/content/field_table.h"
#include "engine/physics/physics.h"
#include "game/ai/ai.h"
#include "game/foundation/layers.h"
#include "game/level/staged/video_ai.h"
#include "game/level/trigger.h"
#include "game/level/waypoints.h"
#include "game/player/bone_trick_controller.h"
#include "game/player/player.h"

namespace game {
namespace {

constexpr Vec3 kBoneDrop{-1, 1, 0};      // from the runner's feet
constexpr Vec3 kKillerStands{0, 0, -2};  // from the runner, across the depth

}  // namespace

void ColliderController::OnStart() {
    player = Sibling<Player>();
    collider = Sibling<Collider>();
}

void ColliderController::OnOverlapBegan(Collider& other) {
    const SceneObject& touched = other.Object();
    if (const Ref<AI> dog = touched.Get<AI>(); dog && dog->IsHarmful) {
        MeetDog(*dog, other);
    } else if (touched.Get<Trigger>()) {
        EnterSetPiece(touched);
    } else if (const Ref<Key> key = touched.Get<Key>()) {
        key->Collect();
    }
}

// A kick throws the dog off for good; a bone buys the runner its life once; a staged character only acts out
// its death; otherwise the dog has won, and the two turn to face each other across the depth.
void ColliderController::MeetDog(AI& dog, Collider& dogCollider) {
    if (player->CanKick) {
        dog.GetKicked(Object().Position(), kickForce);
        Use<Physics>().IgnorePair(*collider, dogCollider);
        return;
    }
    if (const Ref<BoneTrickController> bones = Sibling<BoneTrickController>(); bones->HasBone()) {
        bones->DropBone(Object().Position() + kBoneDrop);
        return;
    }
    if (const Ref<VideoAI> actor = Sibling<VideoAI>()) {
        actor->OnDead();
        dog.OnAIPlayerDead();
        return;
    }
    if (!player->OnDead(dog.Object().Position())) return;
    dog.OnPlayerDead();
    SceneObject& killer = dog.Object();
    killer.SetPosition(Object().Position() + kKillerStands);
    killer.LookAt(killer.Position() + kForward);
    Object().LookAt(Object().Position() - kForward);
}

// A timeline carries the runner past everything, but the waypoints still count its progress.
void ColliderController::EnterSetPiece(const SceneObject& setPiece) {
    if (!player->InTimeline()) {
        for (const Ref<Trigger>& trigger : setPiece.GetAll<Trigger>()) trigger->OnTrigger(Object());
    } else if (setPiece.Get<WaypointTrigger>()) {
        setPiece.Get<Trigger>()->OnTrigger(Object());
        Log("WaypointTrigger in timeline");
    }
}

void ColliderController::OnOverlapEnded(Collider& other) {
    if (player->InTimeline()) return;
    for (const Ref<Trigger>& trigger : other.Object().GetAll<Trigger>()) trigger->TriggerExit(Object());
}

void ColliderController::OnCollisionBegan(Collider& other, Vec3) {
    SceneObject& touched = other.Object();
    if (touched.Layer() == kZiplineLayer) {
        ZiplineColliding = true;
        other.SetEnabled(false);
    } else if (touched.HasTag(kSliderTag)) {
        collidingSliders.push_back(touched);
        Log("Sliding");
        Sliding = true;
    }
}

void ColliderController::OnCollisionEnded(Collider& other) {
    if (!other.Object().HasTag(kSliderTag)) return;
    const auto entry = std::ranges::find(collidingSliders, Ref<SceneObject>(other.Object()));
    if (entry != collidingSliders.end()) collidingSliders.erase(entry);
    if (collidingSliders.empty()) Sliding = false;
}

void ColliderController::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("kickForce", kickForce);
    table.State("ZiplineColliding", ZiplineColliding);
    table.State("Sliding", Sliding);
}

}  // namespace game
