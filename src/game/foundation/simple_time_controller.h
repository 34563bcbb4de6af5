// Switches the game into slow motion and back, for content to call.
#pragma once

#include "game/prelude.h"

namespace game {

class SimpleTimeController final : public Component {
public:
    void SlowDown();
    void BackToNormal();

    void Describe(FieldTable& table) override;

private:
    float timeScale = 1;
};

}  // namespace game
