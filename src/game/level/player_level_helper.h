// The set pieces that appear in a level once the player has failed it several times.
#pragma once

#include <vector>

#include "game/foundation/singleton_behaviour.h"

namespace game {

class PlayerLevelHelper final : public SingletonBehaviour<PlayerLevelHelper> {
public:
    void ActivateHelpers() {
        for (const Ref<SceneObject>& helper : HelperTriggers) helper->SetActive(true);
    }

    void Describe(FieldTable& table) override {
        SingletonBehaviour::Describe(table);
        table.Field("HelperTriggers", HelperTriggers);
    }

private:
    std::vector<Ref<SceneObject>> HelperTriggers;
};

}  // namespace game
