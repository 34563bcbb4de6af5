// The named ways of getting from 0 to 1.
#pragma once

#include "engine/core/text.h"

namespace engine {

// "In" begins gently and "Out" ends gently. Back and Elastic overshoot.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
};

inline EnumNames NamesOf(Ease) {
    return {"Linear",    "InSine",    "OutSine",    "InOutSine",   "InQuad", "OutQuad",
            "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic",  "InBack", "OutBack",
            "InOutBack", "InElastic", "OutElastic", "InOutElastic"};
}

// Exactly 0 and 1 at the ends.
float Eased(Ease ease, float fraction);

}  // namespace engine
