/*
 * Works out progress along the course from the waypoints' triggered flags and offers it as a
 * computed entry in the manager's field table.
 */
#include "game/level/waypoints.h"

namespace game {

void WaypointTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Field("waypointIndex", waypointIndex);
}

// Flags of true, true, false, true give 2, as the search stops at the first gap. No waypoints give
// 0. The order is that of GetAllBelow; waypointIndex plays no part.
int WaypointManager::GetLastWaypoint() const {
    const std::vector<Ref<WaypointTrigger>> waypoints = Object().GetAllBelow<WaypointTrigger>();
    return static_cast<int>(std::ranges::find_if_not(waypoints, &Trigger::isTriggered) - waypoints.begin());
}

void WaypointManager::Describe(FieldTable& table) {
    SingletonBehaviour::Describe(table);
    table.Computed("LastWaypoint", [this] { return GetLastWaypoint(); });
}

}  // namespace game
