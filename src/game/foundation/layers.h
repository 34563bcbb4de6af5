// The physics layers and tags that code and content agree on.
#pragma once

#include <string_view>

#include "game/prelude.h"

namespace game {

inline constexpr int kDogLayer = 8;
inline constexpr int kGroundLayer = 9;
inline constexpr int kWallLayer = 10;
inline constexpr int kZiplineLayer = 11;

inline constexpr LayerMask kDogMask = MaskOf(kDogLayer);
inline constexpr LayerMask kGroundMask = MaskOf(kGroundLayer);
inline constexpr LayerMask kWallMask = MaskOf(kWallLayer);
// All that the runner stands on or runs into.
inline constexpr LayerMask kCourseMask = kGroundMask | kWallMask;

// Ground that rises ahead of the runner without stopping it.
inline constexpr std::string_view kSlopeTag = "Slope";
// Ground that the runner slides on.
inline constexpr std::string_view kSliderTag = "Slider";

}  // namespace game
