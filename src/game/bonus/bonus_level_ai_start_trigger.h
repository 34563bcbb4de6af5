// The line that sets a rival of the bonus level running, once the bonus runner crosses it.
#pragma once

#include <string>

#include "game/level/object_sortable.h"
#include "game/level/trigger.h"

namespace game {

class BonusLevelAI;

class BonusLevelAIStartTrigger final : public Trigger, public IObjectSortable {
public:
    // The bonus runner's collider fires it as well as the runner's.
    bool isPlayerOnlyTrigger() const override { return false; }
    void OnTrigger(engine::SceneObject& entrant) override;

    engine::SceneObject& SceneObject() const override { return Object(); }
    std::string FirstName() const override { return "AI Start"; }
    void Describe(FieldTable& table) override;

private:
    Ref<BonusLevelAI> AI;
};

}  // namespace game
