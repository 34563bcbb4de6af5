#include "game/level/set_pieces/crocodile.h"

#include "engine/content/field_table.h"
#include "engine/physics/collider.h"
#include "game/level/revive_manager.h"
#include "game/player/ragdoll_controller.h"

namespace game {
namespace {

constexpr float kBiteDistance = 1.5f;  // metres, across the water
constexpr ParameterId kSwimming = "isSwimming";
constexpr ParameterId kAttacking = "isAttacking_1";

}  // namespace

void Crocodile::OnStart() {
    rigidbody = Sibling<RigidBody>();
    animator = Sibling<Animator>();
    if (ReviveManager::Instance) ReviveManager::Instance->OnRevive.Add(this, &Crocodile::OnRevive);
}

void Crocodile::MoveToPlayer(Ref<SceneObject> chase, Bounds bounds) {
    routine.Stop();
    routine = StartRoutine(Chase(chase, bounds));
}

void Crocodile::OnRevive() {
    routine.Stop();
}

// The first pass runs at once, then one pass a physics step.
Routine Crocodile::Chase(Ref<SceneObject> chase, Bounds bounds) {
    animator->SetBool(kSwimming, true);
    while (true) {
        // Near enough is judged across the water, whatever the height of the quarry.
        const Vec3 position = Object().Position();
        const Vec3 quarry = chase->Position();
        if (Distance(position, {quarry.x, position.y, quarry.z}) <= kBiteDistance) {
            animator->SetBool(kAttacking, true);
            co_return;
        }

        Vec3 heading = quarry - position;
        heading.y = 0;
        const Vec3 next = rigidbody->Position() + Normalized(heading) * (moveSpeed * StepTime());
        // It turns first: once moved, it would stand on the point it is to look at.
        Object().LookAt(next);
        if (bounds.Contains(next)) rigidbody->MoveTo(next);
        co_await NextStep();
    }
}

void Crocodile::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("moveSpeed", moveSpeed);
    table.Computed("isChasing", [this] { return IsChasing(); });
}

// A runner that has gone limp is chased by its body, which no longer moves with the runner's own object.
void CrocodileTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    Ref<SceneObject> target = entrant;
    if (const Ref<RagdollController> ragdoll = entrant.Get<RagdollController>()) {
        target = ragdoll->Rigidbodies().at(0)->Object();
    }
    const Bounds bounds = Sibling<Collider>()->WorldBounds();
    for (const Ref<Crocodile>& crocodile : crocodiles) crocodile->MoveToPlayer(target, bounds);
}

void CrocodileTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Field("crocodiles", crocodiles);
}

}  // namespace game
