// A baked surface: its polygons, the questions about them, and the crowd that walks on them.
#pragma once

#include <DetourCrowd.h>

#include <optional>
#include <vector>

#include "engine/navigation/detour/bake.h"

namespace engine {

// A point of a mesh.
struct Footing {
    dtPolyRef polygon = 0;
    Vec3 point;
};

class WalkMesh {
public:
    WalkMesh(const WalkScene& scene, const Gait& gait);

    dtCrowd& Crowd() { return crowd_; }

    // The nearest open point that is no farther away than `reach` along any axis.
    std::optional<Footing> Nearest(Vec3 position, Vec3 reach) const;
    // Gives the agent its whole path at once: to the goal, or to the nearest point that it can reach.
    // False if the path was too long to hold, so that it will need another.
    bool Route(dtCrowdAgent& agent, const Footing& goal);
    // Where it will land, if it has come to a link. It must then leave the crowd before that moves again.
    std::optional<Vec3> TakeOff(dtCrowdAgent& agent);
    // Closes the polygons under the obstacles that are live, and opens the others.
    void RefreshObstacles();

private:
    struct Blocked {
        dtPolyRef polygon;
        Ref<NavigationObstacle> by;
    };

    const dtMeshTile& Tile() const { return *mesh_.getTile(0); }
    void FindBlockedPolygons(const WalkScene& scene, const Gait& gait);
    void WarnOfLooseLinks(const WalkScene& scene) const;

    dtNavMesh mesh_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
    dtCrowd crowd_;
    std::vector<Blocked> blocked_;
};

}  // namespace engine
