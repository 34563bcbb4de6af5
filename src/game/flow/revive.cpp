/*
 * Finds a checkpoint for the dead runner, moves the runner there and puts the dogs back in place.
 * CheckRevivable only writes its find to a variable, which is empty when no checkpoint lies
 * behind. RevivePlayer, and ReviveAIs for a dog that is not chained, read their checkpoint without
 * a check, so a machine has to branch away from an empty result before it enters them.
 */
#include "game/flow/revive.h"

#include "engine/animation/animator.h"
#include "engine/content/field_table.h"
#include "engine/machine/state_machine.h"
#include "game/ai/ai.h"
#include "game/ai/dog_markers.h"
#include "game/foundation/camera_manager.h"
#include "game/level/revive_manager.h"
#include "game/player/bone_trick_controller.h"
#include "game/player/player.h"

namespace game {
namespace {

constexpr const char* kIdleState = "Idle";  // of the dog's animator
constexpr float kStartingSpeed = 1;         // of the dog's authored speed

Ref<SceneObject> LastCheckPointBefore(float x) {
    if (!ReviveManager::Instance) return {};
    const std::vector<Ref<SceneObject>>& points = ReviveManager::Instance->CheckPoints();
    // Searches from the end of the list, so it gives the nearest point behind only while the list
    // runs in rising x. With points at 10, 40 and 90 and the runner at 60, it passes over 90 and
    // takes 40. A point at exactly the runner's x does not count.
    const auto found = std::find_if(points.rbegin(), points.rend(),
                                    [x](const auto& point) { return point->Position().x < x; });
    return found == points.rend() ? nullptr : *found;
}

Ref<VirtualCamera> NormalCamera() {
    return CameraManager::Instance->GetCamera(CameraType::Normal);
}

}  // namespace

// --- CheckRevivable

void CheckRevivable::OnEnter() {
    // Set even when nothing is found, so that no checkpoint from an earlier death stays in the
    // variable.
    RevivePoint.Set(LastCheckPointBefore(Player->Position().x));
    Finish();
}

void CheckRevivable::Describe(FieldTable& table) {
    table.Required("Player", Player);
    table.Required("RevivePoint", RevivePoint);
}

// --- RevivePlayer

void RevivePlayer::OnEnter() {
    Player->Get<BoneTrickController>()->Initialize(this, [this] { DeactivateBoneLabel(); });
    // Off for a frame, the camera cuts to the checkpoint instead of flying there.
    NormalCamera()->SetEnabled(false);
    Player->Get<game::Player>()->Revive(CheckPoint->Position());
    Time().SetScale(1);
    Time().SetStepTime(kNormalStepTime);
    // By now the runner stands at the checkpoint and time has its normal scale and step, so
    // listeners see the revived state.
    ReviveManager::Instance->OnRevive.Invoke();
    CameraManager::Instance->ActivateCamera(CameraType::Normal);
    StartRoutine(DelayedCameraAction());
}

Routine RevivePlayer::DelayedCameraAction() {
    co_await NextFrame();
    NormalCamera()->SetEnabled(true);
    Finish();
}

void RevivePlayer::DeactivateBoneLabel() {
    if (BoneLabel.Get()) BoneLabel->SetActive(false);
}

void RevivePlayer::Describe(FieldTable& table) {
    table.Required("Player", Player);
    table.Required("CheckPoint", CheckPoint);
    table.Field("BoneLabel", BoneLabel);
}

// --- ReviveAIs

void ReviveAIs::OnEnter() {
    SceneObject& dog = Owner();
    AI& ai = *dog.Get<AI>();
    if (Chained) {
        ai.agent->SetEnabled(true);
        ai.Teleport(StartPosition.Get());
        dog.SetRotation(StartRotation.Get());
        AnimatorInstance->Get<Animator>()->Play(kIdleState);
        ai.SetSpeed(kStartingSpeed);
        return Finish();
    }
    // A dog that the checkpoint does not name stays where it is.
    for (const Ref<SceneObject>& point : CheckPoint->Children()) {
        // The match is by name: a child of the checkpoint must be called exactly as the dog is,
        // and must carry an AICheckPoint.
        if (point->Name() != dog.Name()) continue;
        ai.agent->SetEnabled(true);
        AnimatorInstance->Get<Animator>()->Play(kIdleState);
        ai.Teleport(point->Position());
        StartRoutine(DelayedRevive(point->Get<AICheckPoint>()->State));
    }
    ai.SetSpeed(kStartingSpeed);
    // Finishes without waiting for ReviveDelay; the change of state comes later, from
    // DelayedRevive.
    Finish();
}

// Takes the name by value, because the routine goes on after OnEnter has returned and needs a copy
// of its own.
Routine ReviveAIs::DelayedRevive(std::string stateName) {
    co_await Seconds(ReviveDelay.Get());
    Machine().SetState(stateName);
}

void ReviveAIs::Describe(FieldTable& table) {
    // Not required, since the chained path returns before it would read the checkpoint.
    table.Field("CheckPoint", CheckPoint);
    table.Required("AnimatorInstance", AnimatorInstance);
    table.Field("Chained", Chained);
    table.Field("StartPosition", StartPosition);
    table.Field("StartRotation", StartRotation);
    table.Field("ReviveDelay", ReviveDelay);
}

}  // namespace game
