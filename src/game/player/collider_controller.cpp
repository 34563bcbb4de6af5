#include "game/player/collider_controller.h"

#include "engine/content/field_table.h"
#include "game/foundation/layers.h"
#include "game/level/trigger.h"
#include "game/level/waypoints.h"
#include "game/player/player.h"

namespace game {

void ColliderController::OnStart() {
    player = Sibling<Player>();
    collider = Sibling<Collider>();
}

void ColliderController::OnOverlapBegan(Collider& other) {
    const SceneObject& touched = other.Object();
    if (touched.Get<Trigger>()) {
        EnterSetPiece(touched);
    } else if (const Ref<Key> key = touched.Get<Key>()) {
        key->Collect();
    }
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
