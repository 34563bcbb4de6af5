// Runs a character by itself, as though a player held the drive, so that a staged scene can show a dog
// chasing and catching it. The character carries the runner's own body, ragdoll and collision router.
#pragma once

#include "game/prelude.h"

namespace game {

class Player;

class VideoAI final : public Component {
public:
    // The router calls this when a harmful dog catches the character: it tumbles as a ragdoll for good, and
    // the drive stops.
    void OnDead();

    void Describe(FieldTable& table) override;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Player> player;
    bool isDead = false;
};

}  // namespace game
