/*
 * Tells the entrant's WallClimbController where to hang, how to jump off and which limbs have a
 * target to reach for. The limb flags decide what goes into that list, and DrawMarkers follows the
 * same flags, so the markers show the limbs that will be used.
 */
#include "game/level/triggers/wall_climb_triggers.h"

#include "engine/content/field_table.h"
#include "engine/render/markers.h"
#include "game/player/modules/wall_climb_controller.h"

namespace game {
namespace {

// These sizes and colours shape the markers alone; the climb does not read them.
constexpr Vec3 kHoldMarkerSize{0.6f, 1.2f, 0.6f};  // metres: about the hanging runner
constexpr Color kHoldColor{1, 1, 1, 1};
constexpr float kHandMarkerRadius = 0.1f;  // metres
constexpr float kFootMarkerRadius = 0.2f;  // metres
constexpr Color kLimbColor{0, 1, 0, 1};

}  // namespace

void WallClimbTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    using Pack = WallClimbController::AnimatorIKPack;
    std::vector<Pack> packs;
    // A limb with its flag off is left out even if it has a target. With the left hand and right
    // foot on, the list holds those two in that order; with no flag on it is empty.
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

void WallClimbTrigger::DrawMarkers(Markers& markers) const {
    if (grabPos) markers.Box(grabPos->Position(), kHoldMarkerSize, kHoldColor);
    // The table holds references to the fields, which is sound because it lives no longer than
    // this call.
    const struct {
        bool used;
        const Ref<SceneObject>& target;
        float radius;
    } limbs[] = {{useLeftHand, leftHand, kHandMarkerRadius},
                 {useRightHand, rightHand, kHandMarkerRadius},
                 {useleftFoot, leftFoot, kFootMarkerRadius},
                 {useRightFoot, rightFoot, kFootMarkerRadius}};
    for (const auto& limb : limbs) {
        // A limb that is switched on but has no target yet is skipped, so a half-filled trigger
        // can still be drawn.
        if (limb.used && limb.target) markers.Sphere(limb.target->Position(), limb.radius, kLimbColor);
    }
}

}  // namespace game
