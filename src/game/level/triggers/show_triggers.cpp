#include "game/level/triggers/show_triggers.h"

#include "engine/content/field_table.h"
#include "game/foundation/ui_manager.h"

namespace game {

// --- AnimatorTrigger

void AnimatorTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    if (!Animator) Animator = Sibling<engine::Animator>();
    if (delay != 0) {
        StartRoutine(DelayedCall());
    } else {
        Play();
    }
}

Routine AnimatorTrigger::DelayedCall() {
    co_await Seconds(delay);
    if (hasExtraParameter) {
        for (const auto& target : Targets()) ParameterToSet::SetAnimatorParameter(*target, extraParameter);
    } else {
        Play();
    }
}

void AnimatorTrigger::Play() const {
    for (const auto& target : Targets()) target->SetTrigger(Parameter);
}

std::vector<Ref<Animator>> AnimatorTrigger::Targets() const {
    return MultipleAnimator ? Animators : std::vector{Animator};
}

void AnimatorTrigger::OnRevive() {
    Trigger::OnRevive();
    if (!Animator) return;
    // Switched off and on, an animator begins again in its entry state. When it is this trigger's own, that
    // also ends a delayed call that is still waiting.
    Animator->Object().SetActive(false);
    Animator->Object().SetActive(true);
}

void AnimatorTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Field("MultipleAnimator", MultipleAnimator);
    table.Field("Animator", Animator);
    table.Field("Animators", Animators);
    table.Field("Parameter", Parameter);
    table.Field("delay", delay);
    table.Field("hasExtraParameter", hasExtraParameter);
    table.Field("extraParameter", extraParameter);
}

// --- ArrowTrigger

void ArrowTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    newArrow->SetActive(true);
    newArrow->Get<Animator>()->Play("ArrowSpriteOpacity");
}

bool ArrowTrigger::TriggerExit(SceneObject& leaver) {
    if (!Trigger::TriggerExit(leaver)) return false;
    oldArrow->SetActive(false);
    return true;
}

void ArrowTrigger::OnRevive() {
    Trigger::OnRevive();
    oldArrow->SetActive(true);
    newArrow->SetActive(false);
}

void ArrowTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Required("oldArrow", oldArrow);
    table.Required("newArrow", newArrow);
}

// --- BossLevelTrigger

void BossLevelTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant) || !UIManager::Instance) return;
    UIManager::Instance->GetView(View::Game)->Object().Get<engine::Animator>()->SetTrigger("BossLevel");
}

// --- CameraTrigger

void CameraTrigger::OnTrigger(SceneObject& entrant) {
    Trigger::OnTrigger(entrant);
    CameraManager::Instance->ActivateCamera(CameraType);
}

void CameraTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Required("CameraType", CameraType);
}

}  // namespace game
