// The bonus run, for as long as its state lasts: a swipe across the screen changes lanes, a tap or an upward
// swipe jumps, and the runner is steered along its lane from line to line. Once it passes the escape point
// the run has ended and the action finishes.
#pragma once

#include "engine/machine/action.h"
#include "game/bonus/bonus_level_lines.h"
#include "game/prelude.h"

namespace game {

class BonusLevelPlayer;
class BoolData;

class BonusLevelControl final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnFrame() override;
    void HandleTouch();
    void ChangeLane(float dx);
    Vec3 Movement();

    ObjectVariable Character;
    Ref<SceneObject> EscapePoint;
    Variable<Vec3> ExitPoint;  // given the escape point's position
    MachineEvent LevelFinishedEvent;
    Ref<BoolData> GameEnded;  // true once the run has ended

    Ref<BonusLevelPlayer> player;
    int currentLineIndex = 0;  // the lane
    int currentPathIndex = 0;  // the line
    BonusLevelLines::BonusLevelLine currentBonusLevelLine;
    Vec2 lastInputPos;
    bool hasInput = false;
};

}  // namespace game
