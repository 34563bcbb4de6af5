/*
 * Three machine actions that reach the Player component through an object variable. Two do their
 * work on entry and finish at once; ControlCharacter never calls Finish, so it goes on working
 * frame by frame.
 */
#include "game/player/actions.h"

#include "engine/content/field_table.h"
#include "game/foundation/vector_extensions.h"
#include "game/player/player.h"

namespace game {

using Vector3Extensions::With;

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

// About a metre per second of frame time, straight on along the course.
void ControlCharacter::OnFrame() {
    if (Pointer().WentDown()) player->OnInput();
    // Depth is cleared before normalizing, so the step keeps its length whatever the heading:
    // (0.6, 0, 0.8) becomes (1, 0, 0).
    player->Move(Normalized(With(player->Object().Forward(), {.z = 0})) * FrameTime());
}

void ControlCharacter::Describe(FieldTable& table) {
    table.Required("Character", Character);
}

void JumpCharacter::OnEnter() {
    // The member Player hides the class of that name here, hence the game:: in front.
    Player->Get<game::Player>()->OnInput();
    Finish();
}

void JumpCharacter::Describe(FieldTable& table) {
    table.Required("Player", Player);
}

}  // namespace game
