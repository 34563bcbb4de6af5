/*
 * Small triggers turn an entry into a request to the entrant's Player or JumpController, or to a
 * list of dogs. Those that begin with Admit do nothing when it refuses. The ones for depth, death
 * and turning call the base OnTrigger instead and carry on whatever it decided, which is why a
 * lock does not stop them. BoostTrigger alone has something to put back at a revive.
 */
#include "game/level/triggers/runner_triggers.h"

#include "engine/content/field_table.h"
#include "game/ai/ai.h"
#include "game/player/jump_controller.h"
#include "game/player/player.h"

namespace game {

// --- AITeleportTrigger

void AITeleportTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    for (size_t i = 0; i < aIsToTeleport.size(); ++i) {
        AI& dog = *aIsToTeleport[i];
        const bool isNear = Distance(entrant.Position(), dog.Object().Position()) < minDistanceToTeleport;
        // Near means strictly closer than the limit: with 10, a dog 8 metres away stays and one
        // exactly 10 metres away is moved.
        if (minDistanceToTeleport == 0 || !isNear) {
            // A dog that stays put also keeps its old destination, since this runs only for the
            // dogs that are moved.
            if (setNewDestination) dog.SetDestination(playerPos ? entrant.Position() : Position);
            dog.Teleport(teleportPoints[i]->Position());
        }
        Log("Teleported");
    }
}

void AITeleportTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Field("aIsToTeleport", aIsToTeleport);
    table.Field("teleportPoints", teleportPoints);
    table.Field("minDistanceToTeleport", minDistanceToTeleport);
    table.Field("setNewDestination", setNewDestination);
    table.Field("playerPos", playerPos);
    table.Field("Position", Position);
}

// --- BoostTrigger

void BoostTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    entrant.Get<Player>()->OnBoost();
    Visual->SetActive(false);
}

void BoostTrigger::OnRevive() {
    Trigger::OnRevive();
    // Undoes the hiding done at the entry, so the boost can be seen again on the next attempt.
    Visual->SetActive(true);
}

void BoostTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Required("Visual", Visual);
}

// --- DepthChangeTrigger

void DepthChangeTrigger::OnTrigger(SceneObject& entrant) {
    Trigger::OnTrigger(entrant);
    entrant.Get<Player>()->ChangeDepth(targetDepth, changeSpeed);
}

void DepthChangeTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Field("targetDepth", targetDepth);
    table.Field("changeSpeed", changeSpeed);
}

// --- FallTrigger

void FallTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant) || entrant.Get<Player>()->IsBusy) return;
    entrant.Get<JumpController>()->OnFall(false);
}

// --- InputTrigger

void InputTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    const Ref<Player> runner = entrant.Get<Player>();
    // With SpesifiedForAI on and an empty list no runner matches, so nobody taps; with it off the
    // list is ignored.
    if (!SpesifiedForAI || std::ranges::count(CharacterAIS, runner) > 0) runner->OnInput();
}

void InputTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Field("SpesifiedForAI", SpesifiedForAI);
    table.Field("CharacterAIS", CharacterAIS);
}

// --- RagdollDeadTrigger

void RagdollDeadTrigger::OnTrigger(SceneObject& entrant) {
    Trigger::OnTrigger(entrant);
    entrant.Get<Player>()->OnDead();
}

// --- TurnBackTrigger

void TurnBackTrigger::OnTrigger(SceneObject& entrant) {
    Trigger::OnTrigger(entrant);
    entrant.Get<Player>()->Turn(LookVector);
}

void TurnBackTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Field("LookVector", LookVector);
}

}  // namespace game
