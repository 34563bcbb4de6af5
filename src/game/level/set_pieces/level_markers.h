// Small pieces that levels place on objects: marks that other code looks for, a rope that can be given a
// length, and the anchor of the editor's naming tool.
#pragma once

#include "game/prelude.h"

namespace game {

// A rope hanging from its object, as tall as it is told to be.
class RopeSet final : public Component {
public:
    // Metres.
    void Initialize(float height);

    void Describe(FieldTable& table) override;

private:
    Ref<SceneObject> Rope;
};

// Marks ground that the runner slides on.
class SlidingGround final : public Component {};

// Marks a wall.
class Wall final : public Component {};

// Where the level editor's naming tool starts from; the game gives it nothing to do.
class ObjectSorter final : public Component {};

}  // namespace game
