/*
 * Throws the entrant up and plays the trampoline's own animation, and at the start switches the
 * linked run-up zone on or off.
 */
#include "game/level/triggers/tramboline_trigger.h"

#include "engine/animation/animator.h"
#include "engine/content/field_table.h"
#include "game/level/triggers/pre_tramboline_triggers.h"
#include "game/player/player.h"

namespace game {
namespace {

constexpr ParameterId kPlay{"Play"};

}  // namespace

void TrambolineTrigger::OnStart() {
    Trigger::OnStart();
    // The flag is applied both ways, so a zone that was left active in the scene is switched off
    // when activePrejump is false.
    if (trambolineTrigger) trambolineTrigger->Object().SetActive(activePrejump);
}

void TrambolineTrigger::OnTrigger(SceneObject& entrant) {
    // The base call does not gate what follows, so the throw and the animation come with each
    // entry.
    Trigger::OnTrigger(entrant);
    entrant.Get<Player>()->OnTrampoline(jumpForce);
    Sibling<Animator>()->SetTrigger(kPlay);
}

void TrambolineTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Field("jumpForce", jumpForce);
    table.Field("activePrejump", activePrejump);
    table.Field("trambolineTrigger", trambolineTrigger);
}

}  // namespace game
