// A value that a bar shows, and that glides to each new value it is given. Every value on the way is passed
// to the bar's targets: an animator, an image's fill or a number in a text.
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "game/foundation/progressor_targets.h"

namespace game::ZTUI {

class Progressor final : public Component {
public:
    std::vector<Ref<ProgressorTarget>> progressorTargets;  // served in this order; none may be empty
    float Time = 0;                                        // seconds that an animated change takes
    // Kept for content; a change uses the tweens' own ease.
    engine::Ease Ease = engine::Ease::OutQuad;
    bool Animated = true;
    float Delay = 0;  // seconds before an animated change begins
    // Each time it is enabled it shows the last `ReanimateT` of the way up to its value again.
    bool ReanimateOnEnable = false;
    float ReanimateT = 0.25f;

    // Animated in real time when both `Animated` and `animated` say so, from the value shown at the moment;
    // that stops the change that is running. Otherwise at once, which stops nothing.
    void SetValue(float value, bool animated);
    void SetCurrentValue(float value);
    float GetCurrentValue() const { return currentVal; }
    float TargetValue() const { return targetVal; }

    void Describe(FieldTable& table) override;

private:
    void OnEnabled() override;

    Tween sequence;
    float targetVal = 0;
    float currentVal = 0;
};

}  // namespace game::ZTUI
