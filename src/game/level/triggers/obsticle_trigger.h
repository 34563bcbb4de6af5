// An obstacle that trips the runner, and the zone before it in which a tap slides under it instead.
#pragma once

#include <string>

#include "game/level/object_sortable.h"
#include "game/level/trigger.h"

namespace game {

class ObsticleTrigger;

class ObsticleSlideZoneTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    bool TriggerExit(SceneObject& leaver) override;
    void Describe(FieldTable& table) override;

private:
    Ref<game::ObsticleTrigger> ObsticleTrigger;
};

class ObsticleTrigger final : public Trigger, public IObjectSortable {
public:
    bool HasSlideZone() const { return static_cast<bool>(SlideZone); }
    // The runner slides under it: it is harmless until the next revive.
    void OnObsticleSlided();
    // With DisableObsticle, the dogs no longer walk round it.
    void OnObsticlePassed();

    void OnTrigger(engine::SceneObject& entrant) override;
    engine::SceneObject& SceneObject() const override { return Object(); }
    std::string FirstName() const override { return "Obstacle_" + AutoNamePrefix; }
    void Describe(FieldTable& table) override;

private:
    void OnStart() override;
    void OnRevive() override;

    void SetInTheDogsWay(bool inTheWay);

    bool DisableObsticle = true;
    Ref<ObsticleSlideZoneTrigger> SlideZone;
    bool UseSlideZone = false;
    std::string AutoNamePrefix;

    bool navigationObstacleEnabled = false;  // as it was at the start
};

}  // namespace game
