// The parameters of the runner's animator that more than one class writes.
#pragma once

#include "engine/animation/animator.h"
#include "game/prelude.h"

namespace game::parameter {

inline constexpr AnimatorId kSpeed{"Speed"};        // float: 0 at rest, 1 at the base top speed
inline constexpr AnimatorId kRunSpeed{"RunSpeed"};  // float: the current top speed over the base one
inline constexpr AnimatorId kIsSliding{"IsSliding"};
inline constexpr AnimatorId kWallJumped{"WallJumped"};

}  // namespace game::parameter
