#include "game/level/triggers/show_triggers.h"

#include "engine/animation/tween.h"
#include "engine/content/field_table.h"
#include "game/foundation/ui_manager.h"

namespace game {

// --- AnimatorTrigger

void AnimatorTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    if (!Animator) Animator = Sibling<engine::Animator>();
    if (delay != 0) {
        // A tween times it, not a routine, so that it outlasts a revive: the revive switches the animator's
        // object off and on, which would end the routines of this trigger when that object is its own.
        Tween(*this, delay, [] { return Tween::Setter([](float) {}); }).OnDone([this] { DelayedCall(); });
    } else {
        Play();
    }
}

void AnimatorTrigger::DelayedCall() const {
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
    // Switched off and on, an animator begins again in its entry state.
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
