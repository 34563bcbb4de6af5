/*
 * Moves a shown value to a goal and tells a list of targets about each step. SetValue records the
 * goal, then either calls SetCurrentValue once or starts a tween that calls it along the way, so
 * both paths reach the targets through the same method.
 */
#include "game/foundation/progressor.h"

#include "engine/content/field_table.h"

namespace game::ZTUI {

void Progressor::SetValue(float value, bool animated) {
    targetVal = value;
    if (!Animated || !animated) {
        SetCurrentValue(value);
        return;
    }
    if (sequence.IsActive()) sequence.Kill();
    sequence = TweenValue(
                   *this, [this] { return GetCurrentValue(); },
                   [this](float shown) { SetCurrentValue(shown); }, value, Time)
                   .After(Delay)
                   .InRealTime();
}

void Progressor::SetCurrentValue(float value) {
    currentVal = value;
    for (const Ref<ProgressorTarget>& target : progressorTargets) target->SetValue(value);
}

void Progressor::OnEnabled() {
    if (!ReanimateOnEnable) return;
    // Kept aside because the first SetValue below overwrites targetVal.
    const float t = targetVal;
    Animated = false;
    // With Animated off this jumps despite the `true`, and the second call glides from there. A
    // target of 0.8 and a ReanimateT of 0.25 show 0.55 first; the start never goes below 0.
    SetValue(std::max(t - ReanimateT, 0.0f), true);
    Animated = true;
    SetValue(t, true);
}

void Progressor::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("progressorTargets", progressorTargets);
    table.Field("Time", Time);
    table.Field("Ease", Ease);
    table.Field("Animated", Animated);
    table.Field("Delay", Delay);
    table.Field("ReanimateOnEnable", ReanimateOnEnable);
    table.Field("ReanimateT", ReanimateT);
    table.State("targetVal", targetVal);
    table.State("currentVal", currentVal);
}

}  // namespace game::ZTUI
