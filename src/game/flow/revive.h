// The actions that choose a checkpoint for a dead runner and bring it back there.
#pragma once

#include <string>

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

// In a dog's own machine: puts the dog back where the checkpoint says and, after `ReviveDelay`, resumes its
// machine in the checkpoint's state for it. A chained dog goes back to its start pose instead.
class ReviveAIs final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    Routine DelayedRevive(std::string stateName);

    ObjectVariable CheckPoint;
    ObjectVariable AnimatorInstance;  // the dog's model, with its animator
    bool Chained = false;
    Variable<Vec3> StartPosition;
    Variable<Quat> StartRotation;
    Variable<float> ReviveDelay;  // seconds
};

}  // namespace game
