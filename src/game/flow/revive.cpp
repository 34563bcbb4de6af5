#include "game/flow/revive.h"

#include "game/foundation/camera_manager.h"
#include "game/level/revive_manager.h"
#include "game/player/bone_trick_controller.h"
#include "game/player/player.h"

namespace game {
namespace {

Ref<SceneObject> LastCheckPointBefore(float x) {
    if (!ReviveManager::Instance) return {};
    const std::vector<Ref<SceneObject>>& points = ReviveManager::Instance->CheckPoints();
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

}  // namespace game
