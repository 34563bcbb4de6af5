// Marks along the course that tell how far the runner has come.
#pragma once

#include "game/foundation/singleton_behaviour.h"
#include "game/level/trigger.h"

namespace game {

// It only takes note of being passed, which it does even during a timeline.
class WaypointTrigger final : public Trigger {
public:
    int Index() const { return waypointIndex; }
    void SetIndex(int index) { waypointIndex = index; }

    void Describe(FieldTable& table) override;

private:
    int waypointIndex = 0;
};

// The level's waypoints lie below it, in course order.
class WaypointManager final : public SingletonBehaviour<WaypointManager> {
public:
    // How many have been passed, from the first on and without a gap.
    int GetLastWaypoint() const;

    void Describe(FieldTable& table) override;
};

}  // namespace game
