// The parameters of the runner's animator that more than one class writes.
#pragma once

#include "engine/animation/parameter_id.h"
#include "game/prelude.h"

namespace game::parameter {

inline constexpr ParameterId kSpeed{"Speed"};        // float: 0 at rest, 1 at the base top speed
inline constexpr ParameterId kRunSpeed{"RunSpeed"};  // float: the current top speed over the base one
inline constexpr ParameterId kIsSliding{"IsSliding"};
inline constexpr ParameterId kWallJumped{"WallJumped"};

}  // namespace game::parameter
