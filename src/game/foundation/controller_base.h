// The mark of the bootstrap object: the first one lasts across scenes and fixes the frame rate.
#pragma once

#include "game/prelude.h"

namespace game {

class ControllerBase : public Component {
public:
    static inline Ref<ControllerBase> instance;

protected:
    void OnWake() override;
};

}  // namespace game
