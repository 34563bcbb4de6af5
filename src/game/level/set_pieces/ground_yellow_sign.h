// The yellow warning sign laid on the ground before a hazard, and the jump hint that may stand above it.
#pragma once

#include "game/prelude.h"

namespace game {

// Levels place the sign inside stretched pieces; when it starts it leaves them, so that it keeps its shape
// whatever they were stretched to. The hint is stood upright over the sign's own spot.
class GroundYellowSign final : public Component {
public:
    void Describe(FieldTable& table) override;

private:
    void OnStart() override;

    Ref<SceneObject> WarningSign;
    Ref<SceneObject> JumpText;  // may be none
};

}  // namespace game
