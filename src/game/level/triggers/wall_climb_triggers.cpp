#include "game/level/triggers/wall_climb_triggers.h"

#include "engine/content/field_table.h"
#include "game/player/modules/wall_climb_controller.h"

namespace game {

void WallClimbTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    using Pack = WallClimbController::AnimatorIKPack;
    std::vector<Pack> packs;
    if (useLeftHand) packs.push_back({IKGoal::LeftHand, leftHand});
    if (useRightHand) packs.push_back({IKGoal::RightHand, rightHand});
    if (useleftFoot) packs.push_back({IKGoal::LeftFoot, leftFoot});
    if (useRightFoot) packs.push_back({IKGoal::RightFoot, rightFoot});
    entrant.Get<WallClimbController>()->OnWallClimb(grabPos->Position(), autoJump, jumpForce,
                                                    std::move(packs));
}

void WallClimbTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Required("grabPos", grabPos);
    table.Field("autoJump", autoJump);
    table.Field("jumpForce", jumpForce);
    table.Field("useLeftHand", useLeftHand);
    table.Field("leftHand", leftHand);
    table.Field("useRightHand", useRightHand);
    table.Field("rightHand", rightHand);
    table.Field("useleftFoot", useleftFoot);
    table.Field("leftFoot", leftFoot);
    table.Field("useRightFoot", useRightFoot);
    table.Field("rightFoot", rightFoot);
}

}  // namespace game
