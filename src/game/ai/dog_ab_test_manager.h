// The extra dogs of a test: in the level only for players whose remote values ask for them.
#pragma once

#include <vector>

#include "engine/content/field_table.h"
#include "game/ai/ai_dog.h"
#include "game/foundation/static_context.h"

namespace game {

class DogABTestManager final : public Component {
public:
    void Describe(FieldTable& table) override {
        Component::Describe(table);
        table.Field("TestingDogs", TestingDogs);
    }

private:
    void OnStart() override {
        for (const Ref<AI_Dog>& dog : TestingDogs) {
            if (dog) dog->Object().SetActive(StaticContext::ExtraDogs);
        }
    }

    std::vector<Ref<AI_Dog>> TestingDogs;
};

}  // namespace game
