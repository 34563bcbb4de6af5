// The actions that choose a checkpoint for a dead runner and bring it back there.
#pragma once

#include "engine/machine/action.h"
#include "game/prelude.h"

namespace game {

// Writes the last checkpoint that lies behind the runner, or nothing.
class CheckRevivable final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    ObjectVariable Player;
    ObjectVariable RevivePoint;
};

// Revives the runner with a bone, and then has the set pieces reset. It finishes a frame later.
class RevivePlayer final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void DeactivateBoneLabel();
    Routine DelayedCameraAction();

    ObjectVariable Player;
    ObjectVariable CheckPoint;
    ObjectVariable BoneLabel;  // the hint that the runner has a bone, if the screen shows one
};

}  // namespace game
