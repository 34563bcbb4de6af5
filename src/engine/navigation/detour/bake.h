// Turns solids into the data of a Detour mesh, with Recast.
#pragma once

#include <DetourNavMesh.h>

#include <memory>
#include <vector>

#include "engine/navigation/obstacle.h"
#include "engine/navigation/surface.h"
#include "engine/physics/collider.h"

namespace engine {

// Recast and Detour take a vector as the address of three floats.
static_assert(sizeof(Vec3) == 3 * sizeof(float));

inline float* Floats(Vec3& v) {
    return &v.x;
}
inline const float* Floats(const Vec3& v) {
    return &v.x;
}
inline Vec3 FromFloats(const float* v) {
    return {v[0], v[1], v[2]};
}

// A polygon's flags. One with none is not walked on.
inline constexpr unsigned short kOpenPolygon = 1;

// What a mesh is made of.
struct WalkScene {
    struct Jump {
        Vec3 from, to;
        const NavigationLink* link;
    };

    std::vector<Solid> solids;
    std::vector<Jump> jumps;
    std::vector<Ref<NavigationObstacle>> obstacles;
};

// The ground that an obstacle denies to the middle of an agent.
Bounds Footprint(const NavigationObstacle& obstacle, const Gait& gait);
bool IsUnderAnObstacle(const dtPoly& polygon);

// Fills the mesh with one tile, in which a jump's user id is its index. Throws if nothing can be walked on.
void Bake(const WalkScene& scene, const Gait& gait, dtNavMesh& mesh);

}  // namespace engine
