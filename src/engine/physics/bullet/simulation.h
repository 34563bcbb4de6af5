// Bullet's world, kept in line with the scene. Nothing is polled: fixtures and actors note their changes, and
// the simulation catches up with them before a step or a question.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/bullet/actor.h"
#include "engine/physics/bullet/contact_book.h"
#include "engine/physics/bullet/fixture.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Solid shapes that are nearer than this are in contact.
inline constexpr btScalar kTouchingGap = 0.002;  // metres

// For each layer, those that it touches.
using LayerMatrix = std::array<LayerMask, kLayerCount>;

void SortByRank(std::vector<Fixture*>& fixtures);

class Simulation {
public:
    explicit Simulation(const LayerMatrix& layers);

    static Simulation& Current();

    uint64_t NextRank() { return ++lastRank_; }
    ContactBook& Contacts() { return contacts_; }

    void CatchUp();
    void Step(btScalar seconds);
    // The fixtures that may reach into the extent, by rank. Valid until the next call.
    std::span<Fixture* const> Near(const Extent& extent);

private:
    friend class Actor;
    friend class Fixture;

    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    // Bullet finds pairs in an order that depends on addresses. This puts them into one that does not.
    struct OrderedSolver : btSequentialImpulseConstraintSolver {
        btScalar solveGroup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                            int manifoldCount, btTypedConstraint** joints, int jointCount,
                            const btContactSolverInfo& info, btIDebugDraw* drawer,
                            btDispatcher* dispatcher) override;
    };

    template <class Visit>
    void ForEachObjectIn(const Extent& extent, const Visit& visit);
    void WakeAround(const btCollisionObject& object);
    void ArrangeActors();
    void BalanceRestingTree();
    void MoveActors(btScalar seconds);
    void NoteCollisions();
    void NoteOverlaps();

    LayerMatrix layers_;
    PairFilter pairFilter_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    OrderedSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};

    std::vector<Actor*> actors_;  // the dynamic ones
    bool hasNewActors_ = false;
    std::vector<Fixture*> notedFixtures_;
    std::vector<Actor*> notedActors_;
    std::vector<Fixture*> near_;
    ContactBook contacts_;
    uint64_t lastRank_ = 0;
    int balancedLeaves_ = 0;  // in the tree of resting colliders, when it was last balanced
};

}  // namespace engine
