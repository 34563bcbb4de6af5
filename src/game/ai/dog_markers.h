// The small components that travel with the dogs.
#pragma once

#include <string>

#include "engine/content/field_table.h"
#include "game/prelude.h"

namespace game {

// Below a checkpoint, one per dog and named as the dog: where that dog resumes after a revive, and in which
// state of its machine.
class AICheckPoint final : public Component {
public:
    std::string State;

    void Describe(FieldTable& table) override {
        Component::Describe(table);
        table.Field("State", State);
    }
};

// On a dog's model: the neck that a rope is pinned to.
class DogChainTransform final : public Component {
public:
    Ref<SceneObject> Neck;

    void Describe(FieldTable& table) override {
        Component::Describe(table);
        table.Required("Neck", Neck);
    }
};

// Marks an object for whoever looks for it; it does nothing.
class AIProxy final : public Component {};

}  // namespace game
