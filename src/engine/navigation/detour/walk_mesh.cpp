#include "engine/navigation/detour/walk_mesh.h"

#include <DetourCommon.h>

#include <array>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/navigation/agent.h"

namespace engine {
namespace {

constexpr int kMostAgents = 128;
constexpr float kWidestAgent = 0.8f;  // metres of radius
constexpr int kSearchNodes = 4096;
constexpr int kLongestPath = 255;      // polygons; the crowd holds no more
constexpr float kTakeOffRange = 2.3f;  // radii; a little more than the crowd's own
// Runners that looked farther ahead would shy from every edge of a narrow street.
constexpr float kLookAhead = 0.4f;  // seconds

// Each level of quality tries more velocities.
void SetUpAvoidance(dtCrowd& crowd) {
    for (const Avoidance quality : {Avoidance::Low, Avoidance::Medium, Avoidance::High}) {
        const int level = static_cast<int>(quality);
        dtObstacleAvoidanceParams sampling = *crowd.getObstacleAvoidanceParams(level);
        sampling.horizTime = kLookAhead;
        sampling.velBias = 0.5f;  // so that the wanted velocity itself is among those tried
        sampling.adaptiveDivs = quality == Avoidance::High ? 7 : 5;
        sampling.adaptiveRings = 2;
        sampling.adaptiveDepth = level;
        crowd.setObstacleAvoidanceParams(level, &sampling);
    }
}

Vec3 CenterOf(const dtPoly& polygon, const dtMeshTile& tile) {
    Vec3 sum;
    for (int i = 0; i < polygon.vertCount; ++i) sum += FromFloats(&tile.verts[3 * polygon.verts[i]]);
    return sum / polygon.vertCount;
}

}  // namespace

WalkMesh::WalkMesh(const WalkScene& scene, const Gait& gait) {
    Bake(scene, gait, mesh_);
    if (dtStatusFailed(query_.init(&mesh_, kSearchNodes)) ||
        !crowd_.init(kMostAgents, kWidestAgent, &mesh_)) {
        throw std::bad_alloc();
    }
    SetUpAvoidance(crowd_);
    FindBlockedPolygons(scene, gait);
    WarnOfLooseLinks(scene);
}

std::optional<Footing> WalkMesh::Nearest(Vec3 position, Vec3 reach) const {
    Footing nearest;
    query_.findNearestPoly(Floats(position), Floats(reach), &filter_, &nearest.polygon,
                           Floats(nearest.point));
    if (!nearest.polygon || !Bounds{position - reach, position + reach}.Contains(nearest.point)) return {};
    return nearest;
}

// The crowd's own planner spreads a search over frames and starts again with each request, so that an agent
// that asks in every frame would never get a long path.
bool WalkMesh::Route(dtCrowdAgent& agent, const Footing& goal) {
    std::array<dtPolyRef, kLongestPath> path;
    int length = 0;
    const dtStatus status = query_.findPath(agent.corridor.getFirstPoly(), goal.polygon, agent.npos,
                                            Floats(goal.point), &filter_, path.data(), &length, path.size());
    // A path cannot end in the air.
    while (length > 0 && mesh_.getOffMeshConnectionByRef(path[length - 1])) --length;
    if (length == 0) return true;

    Vec3 end;
    query_.closestPointOnPoly(path[length - 1], Floats(goal.point), Floats(end), nullptr);
    agent.corridor.setCorridor(Floats(end), path.data(), length);
    agent.targetState = DT_CROWDAGENT_TARGET_VALID;
    agent.targetRef = path[length - 1];
    std::copy_n(Floats(end), 3, agent.targetPos);
    return !dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
}

// The crowd would glide it over in a straight line and leave it standing, and cannot be called off.
std::optional<Vec3> WalkMesh::TakeOff(dtCrowdAgent& agent) {
    const int count = agent.corridor.findCorners(agent.cornerVerts, agent.cornerFlags, agent.cornerPolys,
                                                 DT_CROWDAGENT_MAX_CORNERS, &query_, &filter_);
    const int last = count - 1;
    if (count == 0 || !(agent.cornerFlags[last] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) ||
        dtVdist2D(agent.npos, &agent.cornerVerts[3 * last]) > kTakeOffRange * agent.params.radius) {
        return {};
    }
    dtPolyRef polygons[2];
    Vec3 start, end;
    if (!agent.corridor.moveOverOffmeshConnection(agent.cornerPolys[last], polygons, Floats(start),
                                                  Floats(end), &query_)) {
        return {};
    }
    return end;
}

void WalkMesh::RefreshObstacles() {
    for (const Blocked& one : blocked_) mesh_.setPolyFlags(one.polygon, kOpenPolygon);
    for (const Blocked& one : blocked_) {
        if (one.by && one.by->IsLive()) mesh_.setPolyFlags(one.polygon, 0);
    }
}

void WalkMesh::FindBlockedPolygons(const WalkScene& scene, const Gait& gait) {
    const dtMeshTile& tile = Tile();
    for (const Ref<NavigationObstacle>& obstacle : scene.obstacles) {
        const Bounds footprint = Footprint(*obstacle, gait);
        for (int i = 0; i < tile.header->polyCount; ++i) {
            if (IsUnderAnObstacle(tile.polys[i]) && footprint.Contains(CenterOf(tile.polys[i], tile))) {
                blocked_.push_back({mesh_.getPolyRefBase(&tile) | i, obstacle});
            }
        }
    }
}

// A wide link may well overhang the mesh, but one that joins nothing at all is a slip in the content.
void WalkMesh::WarnOfLooseLinks(const WalkScene& scene) const {
    std::vector<const NavigationLink*> loose;
    for (const WalkScene::Jump& jump : scene.jumps) {
        if (loose.empty() || loose.back() != jump.link) loose.push_back(jump.link);
    }
    const dtMeshTile& tile = Tile();
    for (int i = 0; i < tile.header->offMeshConCount; ++i) {
        const unsigned first = tile.polys[tile.offMeshCons[i].poly].firstLink;
        const bool joinsBothEnds = first != DT_NULL_LINK && tile.links[first].next != DT_NULL_LINK;
        if (joinsBothEnds) std::erase(loose, scene.jumps[tile.offMeshCons[i].userId].link);
    }
    for (const NavigationLink* link : loose)
        LogWarning(link->Label(), ": an end is not on the navigation mesh");
}

}  // namespace engine
