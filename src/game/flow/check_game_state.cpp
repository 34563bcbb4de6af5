/*
 * Measures the course on first entry, then each frame reports death or escape and feeds the
 * progress bar. Death is tested first, so a player who dies in the frame of the escape sends only
 * the death event.
 */
#include "game/flow/check_game_state.h"

#include "engine/content/field_table.h"
#include "game/foundation/progressor.h"
#include "game/level/trigger.h"
#include "game/player/player.h"

namespace game {
namespace {

constexpr Vec3 moveOffset{3, -2.75f, 0};  // metres from the exit trigger to the dogs' goal

}  // namespace

void CheckGameState::OnEnter() {
    // Later entries keep the first references and start position, so progress is still measured
    // from where the character first stood.
    if (std::exchange(initialized, true)) return;
    player = Character->Get<Player>();
    trigger = EscapeTrigger->Get<Trigger>();
    progressor = Progressbar.Get().As<ZTUI::Progressor>();
    initialCharacterPosition = Character->Position().x;
    targetPos = EscapeTrigger->Position().x;
    AIMovementPoint.Set(EscapeTrigger->Position() + moveOffset);
}

void CheckGameState::OnFrame() {
    if (player->IsDead) {
        Send(PlayerDeadEvent);
    } else if (trigger->isTriggered()) {
        Send(PlayerEscapedEvent);
    }
    if (progressor) progressor->SetValue(Progress(), true);
}

float CheckGameState::Progress() const {
    // An exit at the start has been reached.
    const float length = targetPos - initialCharacterPosition;
    // From a start at 10 to an exit at 110, a player at 35 gives 0.25. The share is not clamped:
    // behind the start it is negative.
    return length == 0 ? 1 : (player->Object().Position().x - initialCharacterPosition) / length;
}

void CheckGameState::Describe(FieldTable& table) {
    table.Required("Character", Character);
    table.Required("EscapeTrigger", EscapeTrigger);
    table.Field("AIMovementPoint", AIMovementPoint);
    table.Required("PlayerDeadEvent", PlayerDeadEvent);
    table.Required("PlayerEscapedEvent", PlayerEscapedEvent);
    table.Field("Progressbar", Progressbar);
}

}  // namespace game
