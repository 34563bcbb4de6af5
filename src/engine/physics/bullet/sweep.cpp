/*
 * Casts a body's shapes through Bullet against nearby obstacles and turns the results into a
 * shortened, deflected or raised move. Slide and StandOnGround both get their pairs of shape and
 * obstacle from ForEachObstacle, which shifts the solids by an offset first, so a move can be
 * examined in stages while the fixtures stay where they are. The freedom vector masks the results,
 * so a frozen axis gains no movement.
 */
#include "engine/physics/bullet/sweep.h"

#include "engine/physics/bullet/simulation.h"

namespace engine {
namespace {

// A move goes this far into what stops it, so that the next step finds the two in contact.
constexpr btScalar kOvershoot = 0.005;     // metres
constexpr btScalar kShortestMove = 1e-6;   // metres
constexpr btScalar kGroundNormalY = 0.7;   // of ground at 45 degrees
constexpr btScalar kGrazingCosine = 1e-3;  // a surface met at less than this is not in the way
constexpr int kMostDeflections = 3;

struct FirstHit : btCollisionWorld::ConvexResultCallback {
    btVector3 direction;
    Sweep::Ground ground;
    btVector3 normal{0, 0, 0};

    FirstHit(const btVector3& move, Sweep::Ground ground) : direction(move.normalized()), ground(ground) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool) override {
        const bool opposes = hit.m_hitNormalLocal.dot(direction) < -kGrazingCosine;
        // With Passes, a hit whose normal has a y of 0.8 is skipped without touching the fraction,
        // so a wall further on is still found.
        if (opposes && (ground == Sweep::Ground::Stops || hit.m_hitNormalLocal.y() <= kGroundNormalY)) {
            m_closestHitFraction = hit.m_hitFraction;
            normal = hit.m_hitNormalLocal;
        }
        return m_closestHitFraction;
    }
};

}  // namespace

template <class Visit>
void Sweep::ForEachObstacle(const btVector3& offset, const btVector3& move, const Visit& visit) const {
    for (const Fixture* solid : solids_) {
        const btTransform start = Shifted(solid->Transform(), offset);
        for (Fixture* other : simulation_.Near(Extent::Of(solid->Shape(), start).Swept(move))) {
            if (other->IsObstacle() && solid->MayTouch(*other)) visit(solid->Shape(), start, *other);
        }
    }
}

btVector3 Sweep::Slide(btVector3 move, Ground ground) const {
    btVector3 done(0, 0, 0);
    move *= freedom_;
    for (int leg = 0; leg <= kMostDeflections && move.length() > kShortestMove; ++leg) {
        FirstHit hit(move, ground);
        ForEachObstacle(
            done, move, [&](const btConvexShape& shape, const btTransform& start, Fixture& other) {
                btCollisionWorld::objectQuerySingle(&shape, start, Shifted(start, move), &other.Proxy(),
                                                    &other.Shape(), other.Transform(), hit, kOvershoot);
            });
        done += move * hit.m_closestHitFraction;
        if (!hit.hasHit()) break;

        // Without its frozen axes the normal cannot steer the rest of the move into them. It is
        // not zero, as the accepted hit opposed a move that has no frozen part.
        const btVector3 normal = (hit.normal * freedom_).normalized();
        move *= 1 - hit.m_closestHitFraction;
        // A rest of (1.5, -2, 0) against a normal of (0, 1, 0) goes on as (1.5, 0, 0).
        move -= normal * move.dot(normal);
    }
    return done;
}

std::optional<btVector3> Sweep::StandOnGround(btVector3& move) const {
    std::optional<btVector3> groundNormal;
    // Starting just below zero lets ground within the touching gap count as stood on, though it
    // lifts nothing.
    btScalar rise = -kTouchingGap;
    ForEachObstacle(
        move, {0, 0, 0}, [&](const btConvexShape& shape, const btTransform& place, Fixture& other) {
            const std::optional<Gap> gap = GapBetween(shape, place, other.Shape(), other.Transform());
            if (!gap || gap->normal.y() <= kGroundNormalY || -gap->width / gap->normal.y() <= rise) return;
            // Turns depth along the normal into height: 0.08 deep with a normal y of 0.8 needs a
            // rise of 0.1.
            rise = -gap->width / gap->normal.y();
            groundNormal = gap->normal;
        });
    if (rise > kShortestMove) move += btVector3(0, rise, 0) * freedom_;
    return groundNormal;
}

}  // namespace engine
