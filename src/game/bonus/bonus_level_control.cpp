#include "game/bonus/bonus_level_control.h"

#include <cmath>

#include "engine/content/field_table.h"
#include "game/bonus/bonus_level_player.h"
#include "game/foundation/data_asset.h"
#include "game/foundation/math3d.h"

namespace game {
namespace {

// How hard the runner is pulled back across the course towards its lane, per metre off it.
constexpr float kLanePull = 100;  // per second

}  // namespace

void BonusLevelControl::OnEnter() {
    GameEnded->SetData(false);
    ExitPoint.Set(EscapePoint->Position());
    player = Character->Get<BonusLevelPlayer>();
    currentBonusLevelLine = BonusLevelLines::Instance->GetNextLine(-1);
    currentLineIndex = static_cast<int>(currentBonusLevelLine.Points.size()) / 2;
}

void BonusLevelControl::OnFrame() {
    if (player->Object().Position().x > EscapePoint->Position().x) {
        GameEnded->SetData(true);
        Send(LevelFinishedEvent);
        Finish();
        return;
    }
    HandleTouch();
    player->Move(Movement());
}

// A release decides: across the screen further than up it is a lane change, otherwise a jump. A swipe
// downwards counts as across, and goes to the left.
void BonusLevelControl::HandleTouch() {
    if (Pointer().WentDown()) {
        lastInputPos = Pointer().PressPosition();
        hasInput = true;
    }
    if (!Pointer().WentUp() || !hasInput) return;
    hasInput = false;
    const float dx = Pointer().Position().x - lastInputPos.x;
    const float dy = Pointer().Position().y - lastInputPos.y;
    if (std::abs(dx) > dy) {
        ChangeLane(dx);
    } else {
        player->Jump();
    }
}

void BonusLevelControl::ChangeLane(float dx) {
    const int lanes = static_cast<int>(currentBonusLevelLine.Points.size());
    if (dx > 0) {
        if (currentLineIndex + 1 < lanes) ++currentLineIndex;
    } else if (currentLineIndex - 1 >= 0) {
        --currentLineIndex;
    }
    Log("current line index : ", currentLineIndex);
}

// Along the lane's segment, and across towards the lane point's depth.
Vec3 BonusLevelControl::Movement() {
    const Vec3 position = player->Object().Position();
    if (position.x > currentBonusLevelLine.NextNodes.at(currentLineIndex).x) {
        const BonusLevelLines& lines = *BonusLevelLines::Instance;
        if (!lines.HasNextLine(currentPathIndex)) return {};
        currentBonusLevelLine = lines.GetNextLine(currentPathIndex);
        ++currentPathIndex;
        const int lanes = static_cast<int>(currentBonusLevelLine.NextNodes.size());
        if (currentLineIndex >= lanes) {
            currentLineIndex = lanes - 1;
        } else if (currentLineIndex == 0 && currentBonusLevelLine.Points.size() > 1) {
            currentLineIndex = static_cast<int>(currentBonusLevelLine.Points.size()) / 2 - 1;
        }
    }
    const Vec3 point = currentBonusLevelLine.Points.at(currentLineIndex)->Position();
    const Vec3 node = currentBonusLevelLine.NextNodes.at(currentLineIndex);
    const Vec3 direction = currentBonusLevelLine.Directions.at(currentLineIndex);
    // The lane point's height stands in for x, which keeps the nearest point of the segment at its start.
    const Vec3 onRunner{point.y, position.y, position.z};
    const float h = Math3d::ProjectPointOnLineSegment(point, node, onRunner).z - position.z;
    return direction + Vec3{0, 0, h * kLanePull * FrameTime()};
}

void BonusLevelControl::Describe(FieldTable& table) {
    table.Required("Character", Character);
    table.Required("EscapePoint", EscapePoint);
    table.Field("ExitPoint", ExitPoint);
    table.Field("LevelFinishedEvent", LevelFinishedEvent);
    table.Required("GameEnded", GameEnded);
    table.State("currentLineIndex", currentLineIndex);
    table.State("currentPathIndex", currentPathIndex);
    table.State("hasInput", hasInput);
}

}  // namespace game
