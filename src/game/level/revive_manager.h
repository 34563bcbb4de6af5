// Knows a level's checkpoints, and tells its set pieces when the runner has been revived.
#pragma once

#include <vector>

#include "game/foundation/singleton_behaviour.h"

namespace game {

class ReviveManager final : public SingletonBehaviour<ReviveManager> {
public:
    // Invoked once the runner stands at its checkpoint and time runs normally again.
    Listeners OnRevive;

    // In course order.
    const std::vector<Ref<SceneObject>>& CheckPoints() const { return checkPoints; }

    void Describe(FieldTable& table) override {
        SingletonBehaviour::Describe(table);
        table.Field("checkPoints", checkPoints);
        table.Field("OnRevive", OnRevive);
    }

private:
    std::vector<Ref<SceneObject>> checkPoints;
};

}  // namespace game
