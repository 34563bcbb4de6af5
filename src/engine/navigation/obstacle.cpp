/*
 * Gives the obstacle's box as bounds in the world, and has all meshes open or close their polygons
 * when it is switched, after which every walker plans its route anew.
 */
#include "engine/navigation/obstacle.h"

#include "engine/content/field_table.h"
#include "engine/navigation/detour/navigation.h"
#include "engine/physics/collider.h"

namespace engine {

Bounds NavigationObstacle::WorldBounds() const {
    return Solid::Box(Object().WorldPose(), center_, size_).Enclosure();
}

void NavigationObstacle::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("center", center_);
    table.Field("size", size_);
}

void NavigationObstacle::OnEnabled() {
    Use<Navigation>().RefreshObstacles();
}

void NavigationObstacle::OnDisabled() {
    Use<Navigation>().RefreshObstacles();
}

}  // namespace engine
