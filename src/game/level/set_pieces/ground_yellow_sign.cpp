/*
 * Frees the sign and its hint from their parents as they start, then gives both a plain scale.
 */
#include "game/level/set_pieces/ground_yellow_sign.h"

#include <algorithm>

#include "engine/content/field_table.h"

namespace game {

void GroundYellowSign::OnStart() {
    // Read while the sign still hangs in its stretched parents. The shorter side wins: 3 by 0.5
    // becomes 0.5 on every axis.
    const Vec3 stretched = WarningSign->WorldPose().scale;
    const float side = std::min(stretched.x, stretched.y);
    WarningSign->SetParent(nullptr);
    WarningSign->SetLocalScale({side, side, side});

    if (!JumpText) return;
    JumpText->SetParent(nullptr);
    JumpText->SetRotation({});
    const Vec3 at = JumpText->Position();
    JumpText->SetPosition({Object().Position().x, at.y, at.z});
    JumpText->SetLocalScale(kOne);
}

void GroundYellowSign::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Required("WarningSign", WarningSign);
    table.Field("JumpText", JumpText);
}

}  // namespace game
