/*
 * Bakes the walkable ground of a scene into a single Detour tile. Solids become boxes that are
 * rasterized into a height field, which is filtered, cut back by the agent's radius and traced
 * into polygons. Each stage reads what the one before left in the baker's members, so their order
 * is fixed. Obstacles do not remove ground but give it an area number of its own, by which it can
 * be recognized later. Jumps are added at the end as off-mesh connections. A stage that fails
 * throws.
 */
#include "engine/navigation/detour/bake.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <array>
#include <numeric>
#include <stdexcept>

namespace engine {
namespace {

constexpr float kCellWidth = 0.15f;      // metres
constexpr float kCellHeight = 0.02f;     // metres
constexpr float kMostCells = 1'000'000;  // a larger scene gets wider cells
constexpr float kLongestEdge = 4;        // metres; slivers would mislead the search for a path
constexpr float kOutlineError = 1.3f;    // cells
constexpr float kSmallestIsland = 0.5f;  // square metres
constexpr float kSmallestRegion = 8;     // square metres; smaller ones are merged
constexpr float kHeightSpacing = 0.6f;   // metres between the samples of the ground's height
constexpr float kHeightError = 0.05f;    // metres
constexpr float kJumpReach = 1;          // metres between a jump's end and the mesh
// Recast rounds a height up, and then adds a cell.
constexpr float kHeightBias = 2;  // cells

// A corner's number has the bits 1, 2 and 4 for its high side in x, y and z.
using Corners = std::array<Vec3, 8>;
constexpr int kTriangleCount = 12;
// Two triangles for each face, wound so that their normals point outwards. Recast takes the slope
// from the normal, so with the order reversed a box's top would count as a ceiling.
constexpr int kTriangles[kTriangleCount * 3] = {2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 2, 3, 0, 3, 1,
                                                4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool success, const char* what) {
    if (!success) throw std::runtime_error(Text("the navigation mesh cannot be baked: ", what));
}

Corners CornersOf(const Solid& solid) {
    // The radius is added on every side, so a rounded solid is baked as the box around it: half
    // sizes of 0 with a radius of 0.5 give a cube of 1 m.
    const Vec3 reach = solid.halfSize + kOne * solid.radius;
    Corners corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        // Corner 5 is 4 + 1, so it is high in z and x and low in y.
        const Vec3 side{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
        corners[i] = solid.center + solid.rotation * Scaled(side, reach);
    }
    return corners;
}

class Baker {
public:
    Baker(const WalkScene& scene, const Gait& gait) : scene_(scene), gait_(gait) {}

    void Bake(dtNavMesh& mesh) {
        ChooseGrid();
        FindFloors();
        MarkAreas();
        TracePolygons();
        Fill(mesh);
    }

private:
    // Rounds up, so that a margin is not too narrow: 0.35 m in cells of 0.15 m is 3. The small
    // deduction keeps a float error from turning an exact 3 into 4.
    int Across(float metres) const { return static_cast<int>(std::ceil(metres / cellWidth_ - 0.01f)); }
    int Upward(float metres) const { return RoundToInt(metres / cellHeight_); }
    // Regions are measured in cells: 0.5 square metres in cells of 0.15 m is 22.
    int Covering(float area) const { return RoundToInt(area / (cellWidth_ * cellWidth_)); }

    void ChooseGrid() {
        Require(!scene_.solids.empty(), "there is no static collider on its layers");
        bounds_ = scene_.solids.front().Enclosure();
        for (const Solid& solid : scene_.solids) {
            const Bounds its = solid.Enclosure();
            rcVmin(Floats(bounds_.min), Floats(its.min));
            rcVmax(Floats(bounds_.max), Floats(its.max));
        }
        bounds_.max.y += gait_.height;
        const Vec3 size = bounds_.Size();
        // A scene of 300 by 300 m would need four million cells at the usual width, so its cells
        // become 0.3 m wide. Up to 150 by 150 m the usual width holds.
        cellWidth_ = std::max(kCellWidth, std::sqrt(size.x * size.z / kMostCells));
        // Recast keeps a span's height in a few bits, so a very tall scene needs taller cells to
        // fit.
        cellHeight_ = std::max(kCellHeight, size.y / RC_SPAN_MAX_HEIGHT);
    }

    void FindFloors() {
        const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
        Require(rcCreateHeightfield(&context_, *field, Across(bounds_.Size().x), Across(bounds_.Size().z),
                                    Floats(bounds_.min), Floats(bounds_.max), cellWidth_, cellHeight_),
                "no memory");
        const int step = Upward(gait_.step);
        const int height = Upward(gait_.height);
        for (const Solid& solid : scene_.solids) {
            const Corners corners = CornersOf(solid);
            // Starts at zero because Recast marks just the triangles that are flat enough. The
            // steep ones are rasterized all the same, as ground that cannot be walked on but still
            // blocks.
            unsigned char areas[kTriangleCount] = {};
            rcMarkWalkableTriangles(&context_, gait_.slope, Floats(corners[0]), corners.size(), kTriangles,
                                    kTriangleCount, areas);
            Require(rcRasterizeTriangles(&context_, Floats(corners[0]), corners.size(), kTriangles, areas,
                                         kTriangleCount, *field, step),
                    "no memory");
        }
        // The first filter makes low obstacles walkable if they can be stepped onto, without
        // regard to headroom. The second must follow it to take away whatever has too little room
        // above.
        rcFilterLowHangingWalkableObstacles(&context_, step, *field);
        rcFilterWalkableLowHeightSpans(&context_, height, *field);
        Require(rcBuildCompactHeightfield(&context_, height, step, *field, *floors_), "no memory");
    }

    void MarkAreas() {
        for (const Solid& solid : scene_.solids) ClearInside(solid);
        // The insides of solids are cleared first, so that the margin is kept from them as well.
        // What remains is where the middle of an agent may be.
        Require(rcErodeWalkableArea(&context_, Across(gait_.radius), *floors_), "no memory");

        // Ground of different areas never shares a polygon.
        int count = 0;
        for (const Ref<NavigationObstacle>& obstacle : scene_.obstacles) {
            const Bounds footprint = Footprint(*obstacle, gait_);
            // Numbers run from 1 up to one below RC_WALKABLE_AREA, then start again at 1. So they
            // meet neither the null area nor that of open ground. The footprint already includes
            // the agent's radius, so marking comes after the erosion.
            const int area = 1 + count++ % (RC_WALKABLE_AREA - 1);
            rcMarkBoxArea(&context_, Floats(footprint.min), Floats(footprint.max), area, *floors_);
        }
    }

    // To Recast a box is hollow, and the ground inside it a room.
    void ClearInside(const Solid& solid) {
        // Only boxes within about 2.5 degrees of upright are cleared, because the outline below is
        // a vertical prism. Turning about the vertical axis does no harm.
        if ((solid.rotation * kUp).y < 0.999f) return;
        const Corners corners = CornersOf(solid);
        // The four bottom corners in order round the edge, as a convex outline needs; in numerical
        // order they would cross over.
        const Vec3 outline[] = {corners[0], corners[1], corners[5], corners[4]};
        // For a box from 0 to 3 m, a step of 0.4 m and an agent of 2 m, this clears -0.4 to 1 m.
        // Ground inside above that was already dropped for lack of headroom, and the box's top
        // stays walkable.
        rcMarkConvexPolyArea(&context_, Floats(outline[0]), std::size(outline), corners[0].y - gait_.step,
                             corners[2].y - gait_.height, RC_NULL_AREA, *floors_);
    }

    void TracePolygons() {
        const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        // Each call needs the result of the one before, and && stops at the first failure. The
        // border is 0 because the whole scene is one tile.
        Require(rcBuildDistanceField(&context_, *floors_) &&
                    rcBuildRegions(&context_, *floors_, 0, Covering(kSmallestIsland),
                                   Covering(kSmallestRegion)) &&
                    rcBuildContours(&context_, *floors_, kOutlineError, Across(kLongestEdge), *outlines) &&
                    rcBuildPolyMesh(&context_, *outlines, DT_VERTS_PER_POLYGON, *polygons_) &&
                    rcBuildPolyMeshDetail(&context_, *polygons_, *floors_, kHeightSpacing, kHeightError,
                                          *heights_),
                "the ground is too intricate");
        // Recast can succeed and still find no polygon, which deserves a message of its own.
        Require(polygons_->npolys > 0, "there is no room to walk");
        // Recast leaves the flags at zero, which would close every polygon.
        std::fill_n(polygons_->flags, polygons_->npolys, kOpenPolygon);
        // Only the y of each detail vertex is lowered, by 0.04 m for cells of the usual height.
        for (int i = 0; i < heights_->nverts; ++i) heights_->verts[3 * i + 1] -= kHeightBias * cellHeight_;
    }

    // The arrays are borrowed from the baker's members, not copied, so the result must not outlive
    // them. Polygon corners are counted in cells from bmin, which is why the cell sizes go along;
    // the detail vertices are in metres.
    dtNavMeshCreateParams DescribeGround() const {
        dtNavMeshCreateParams tile{};
        tile.verts = polygons_->verts;
        tile.vertCount = polygons_->nverts;
        tile.polys = polygons_->polys;
        tile.polyAreas = polygons_->areas;
        tile.polyFlags = polygons_->flags;
        tile.polyCount = polygons_->npolys;
        tile.nvp = polygons_->nvp;
        tile.detailMeshes = heights_->meshes;
        tile.detailVerts = heights_->verts;
        tile.detailVertsCount = heights_->nverts;
        tile.detailTris = heights_->tris;
        tile.detailTriCount = heights_->ntris;
        tile.walkableHeight = gait_.height;
        tile.walkableRadius = gait_.radius;
        tile.walkableClimb = gait_.step;
        rcVcopy(tile.bmin, polygons_->bmin);
        rcVcopy(tile.bmax, polygons_->bmax);
        tile.cs = cellWidth_;
        tile.ch = cellHeight_;
        tile.buildBvTree = true;
        return tile;
    }

    void Fill(dtNavMesh& mesh) const {
        std::vector<float> ends;
        std::vector<unsigned char> directions;
        for (const auto& [from, to, link] : scene_.jumps) {
            // Detour expects six floats for each connection, start before end.
            ends.insert(ends.end(), {from.x, from.y, from.z, to.x, to.y, to.z});
            directions.push_back(link->twoWay ? DT_OFFMESH_CON_BIDIR : 0);
        }
        const size_t count = scene_.jumps.size();
        const std::vector<float> reaches(count, kJumpReach);
        // Jumps get the area of open ground, so IsUnderAnObstacle is false for them.
        const std::vector<unsigned char> areas(count, RC_WALKABLE_AREA);
        const std::vector<unsigned short> flags(count, kOpenPolygon);
        std::vector<unsigned> ids(count);
        std::iota(ids.begin(), ids.end(), 0);

        // The tile points into the vectors above, so they must live until the data has been
        // created.
        dtNavMeshCreateParams tile = DescribeGround();
        tile.offMeshConVerts = ends.data();
        tile.offMeshConDir = directions.data();
        tile.offMeshConRad = reaches.data();
        tile.offMeshConAreas = areas.data();
        tile.offMeshConFlags = flags.data();
        tile.offMeshConUserID = ids.data();
        tile.offMeshConCount = count;

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&tile, &data, &size), "the ground is too intricate");
        // With this flag the mesh owns the data and frees it, but only if init succeeds. After a
        // failure it is freed here, before Require throws.
        const bool taken = dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA));
        if (!taken) dtFree(data);
        Require(taken, "the ground is too intricate");
    }

    const WalkScene& scene_;
    const Gait& gait_;
    Bounds bounds_;
    float cellWidth_ = 0;
    float cellHeight_ = 0;

    // Without logging or timing.
    rcContext context_{false};
    Owned<rcCompactHeightfield> floors_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

Bounds Footprint(const NavigationObstacle& obstacle, const Gait& gait) {
    const Bounds box = obstacle.WorldBounds();
    // Ground lower than the obstacle by less than an agent's height is denied too, since the
    // agent's head would meet it. For an obstacle from 1 to 2 m and an agent of 2 m, the footprint
    // reaches from -1 to 2 m.
    return {box.min - Vec3{gait.radius, gait.height, gait.radius},
            box.max + Vec3{gait.radius, 0, gait.radius}};
}

bool IsUnderAnObstacle(const dtPoly& polygon) {
    // Relies on MarkAreas, which gives another number to ground inside a footprint and leaves the
    // rest as it was.
    return polygon.getArea() != RC_WALKABLE_AREA;
}

void Bake(const WalkScene& scene, const Gait& gait, dtNavMesh& mesh) {
    Baker(scene, gait).Bake(mesh);
}

}  // namespace engine
