// Stands for wind streaks over the screen while the runner rushes through the air: the glide, the bike and
// the skateboard switch it on and off. It draws nothing. There must be one, since they call it without
// asking; the runner's template carries it.
#pragma once

#include "game/foundation/singleton_behaviour.h"

namespace game {

class ScreenSpaceWindVFX final : public SingletonBehaviour<ScreenSpaceWindVFX> {
public:
    void Activate() {}
    void Deactivate() {}
};

}  // namespace game
