// Animates numbers of an image's material one after another, such as the white flash of a newly unlocked
// item's icon. Content calls Play.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/image_material.h"
#include "game/prelude.h"

namespace game {

// One number of the material, from `Value` to `EndValue` in `Time` seconds, and then `ResetValue`.
struct UIShaderAnimation {
    std::string Keyword;  // the number's name in the material
    float Value = 0;
    float EndValue = 0;
    float ResetValue = 0;
    float Time = 0;        // seconds
    bool Animate = false;  // read by nothing

    void Describe(FieldTable& table);
};

class UnlockVFX final : public Component {
public:
    std::vector<UIShaderAnimation> Animations;  // played in this order
    float Delay = 2;                            // seconds of real time before the first

    // Starts again from the first animation.
    void Play();

    void Describe(FieldTable& table) override;
    void OnLoaded() override;

private:
    void OnDisabled() override;
    Routine Animate();
    void SetFloat(const std::string& keyword, float value);

    // The image's material as this component has made it, from the first play on.
    std::optional<ImageMaterial> materialCopy;
    RoutineHandle routine;
};

}  // namespace game
