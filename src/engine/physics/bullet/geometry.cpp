/*
 * Measures how two convex shapes lie to each other, with Bullet's GJK algorithm. GapBetween adds a
 * depth solver, so that it can also give the depth of an overlap, while Overlap needs just a yes
 * or no and does without. The extents are boxes for cheap first tests.
 */
#include "engine/physics/bullet/geometry.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace engine {
namespace {

constexpr btScalar kSweepSlack = 0.02;  // metres

// Without a depth solver there is no answer for shapes that are deep in each other.
std::optional<Gap> Measure(const btConvexShape& a, const btTransform& placeOfA, const btConvexShape& b,
                           const btTransform& placeOfB, btConvexPenetrationDepthSolver* depthSolver) {
    btVoronoiSimplexSolver simplex;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = placeOfA;
    input.m_transformB = placeOfB;
    btPointCollector closest;
    btGjkPairDetector(&a, &b, &simplex, depthSolver).getClosestPoints(input, closest, nullptr);
    // Without a result the distance and normal hold nothing of use.
    if (!closest.m_hasResult) return {};
    return Gap{closest.m_distance, closest.m_normalOnBInWorld};
}

}  // namespace

Extent Extent::Of(const btCollisionShape& shape, const btTransform& transform) {
    Extent extent;
    shape.getAabb(transform, extent.min, extent.max);
    return extent;
}

Extent Extent::Swept(const btVector3& move) const {
    Extent swept = *this;
    // Grows the box only on the side that it moves towards: from 0 to 1 along x, a move of -3
    // gives -3 to 1, and the slack makes it -3.02 to 1.02.
    swept.min.setMin(min + move);
    swept.max.setMax(max + move);
    const btVector3 slack(kSweepSlack, kSweepSlack, kSweepSlack);
    return {swept.min - slack, swept.max + slack};
}

std::optional<Gap> GapBetween(const btConvexShape& a, const btTransform& placeOfA, const btConvexShape& b,
                              const btTransform& placeOfB) {
    btGjkEpaPenetrationDepthSolver depthSolver;
    return Measure(a, placeOfA, b, placeOfB, &depthSolver);
}

bool Overlap(const btConvexShape& a, const btTransform& placeOfA, const btConvexShape& b,
             const btTransform& placeOfB) {
    const Extent first = Extent::Of(a, placeOfA);
    const Extent second = Extent::Of(b, placeOfB);
    // Most pairs that are far apart end here, without the costlier measurement.
    if (!TestAabbAgainstAabb2(first.min, first.max, second.min, second.max)) return false;
    const std::optional<Gap> gap = Measure(a, placeOfA, b, placeOfB, nullptr);
    // No answer means too deep to measure without a solver, and so counts as an overlap. Shapes
    // that just touch, at a width of 0, do too.
    return !gap || gap->width <= 0;
}

}  // namespace engine
