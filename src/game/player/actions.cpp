#include "game/player/actions.h"

#include "engine/content/field_table.h"
#include "game/player/player.h"

namespace game {

void InitializeCharacter::OnEnter() {
    Character->Get<Player>()->Initialize();
    Finish();
}

void InitializeCharacter::Describe(FieldTable& table) {
    table.Required("Character", Character);
}

void ControlCharacter::OnEnter() {
    player = Character->Get<Player>();
    player->GameStarted = true;
}

void ControlCharacter::OnFrame() {
    if (Pointer().WentDown()) player->OnInput();
    player->DriveForward();
}

void ControlCharacter::Describe(FieldTable& table) {
    table.Required("Character", Character);
}

void JumpCharacter::OnEnter() {
    Player->Get<game::Player>()->OnInput();
    Finish();
}

void JumpCharacter::Describe(FieldTable& table) {
    table.Required("Player", Player);
}

}  // namespace game
