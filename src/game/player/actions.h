// The actions with which a level's machine builds and drives the runner.
#pragma once

#include "engine/machine/action.h"
#include "game/prelude.h"

namespace game {

class Player;

class InitializeCharacter final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    ObjectVariable Character;
};

// Keeps the runner running and hands it the taps, for as long as its state lasts.
class ControlCharacter final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnFrame() override;

    ObjectVariable Character;
    Ref<Player> player;
};

// Taps once in the player's place.
class JumpCharacter final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    ObjectVariable Player;
};

}  // namespace game
