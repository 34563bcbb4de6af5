// Pulls the particles of a coin burst into a target, such as the coin counter's icon.
#pragma once

#include "game/prelude.h"

namespace engine {
class ParticleSystem;
class Rectangle;
}  // namespace engine

namespace game {

class MoveParticles final : public Component {
public:
    Ref<Rectangle> coin;  // the target

    void Describe(FieldTable& table) override;

private:
    void OnStart() override;
    Routine Pull();

    Ref<ParticleSystem> particles;  // its own
};

}  // namespace game
