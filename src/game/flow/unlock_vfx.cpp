/*
 * Runs a list of material animations on the sibling image, one after another, following a delay in
 * real seconds. Play takes a copy of the image's material the first time and starts the routine;
 * SetFloat changes that copy and then hands it to the image, so it needs Play to have run.
 */
#include "game/flow/unlock_vfx.h"

#include <stdexcept>

#include "engine/content/field_table.h"
#include "engine/ui/image.h"

namespace game {

void UIShaderAnimation::Describe(FieldTable& table) {
    table.Field("Keyword", Keyword);
    table.Field("Value", Value);
    table.Field("EndValue", EndValue);
    table.Field("ResetValue", ResetValue);
    table.Field("Time", Time);
    table.Field("Animate", Animate);
}

void UnlockVFX::Play() {
    // Later plays go on with this same copy, including the values that earlier animations left in
    // it.
    if (!materialCopy) materialCopy = Sibling<Image>()->material;
    routine.Stop();
    routine = StartRoutine(Animate());
}

Routine UnlockVFX::Animate() {
    co_await RealSeconds(Delay);
    for (const UIShaderAnimation& animation : Animations) {
        float left = animation.Time;
        float value = animation.Value;
        const float change = animation.EndValue - animation.Value;
        // A Time of 0 skips the loop, and with it the division, and goes straight to ResetValue.
        while (left > 0) {
            const float seconds = Time().FrameTime();
            // From 0 to 1 in 1 second, at 0.25 seconds a frame, it writes 0.25, 0.5, 0.75 and 1;
            // the start value itself is not written.
            value += change * seconds / animation.Time;
            SetFloat(animation.Keyword, value);
            left -= seconds;
            co_await NextFrame();
        }
        SetFloat(animation.Keyword, animation.ResetValue);
    }
}

void UnlockVFX::SetFloat(const std::string& keyword, float value) {
    materialCopy->SetFloat(keyword, value);
    Sibling<Image>()->material = *materialCopy;
}

void UnlockVFX::OnDisabled() {
    routine.Stop();
}

// A name that the material does not have is refused with the content, not when the animation reaches it.
void UnlockVFX::OnLoaded() {
    ImageMaterial trial;
    for (const UIShaderAnimation& animation : Animations) {
        try {
            // The number is irrelevant: the trial material is thrown away and serves only to test
            // the name.
            trial.SetFloat(animation.Keyword, 0);
        } catch (const std::invalid_argument& unknown) {
            throw ContentError(unknown.what());
        }
    }
}

void UnlockVFX::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("Animations", Animations);
    table.Field("Delay", Delay);
    table.Operation("Play", this, &UnlockVFX::Play);
}

}  // namespace game
