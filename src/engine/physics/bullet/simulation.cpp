/*
 * Runs Bullet's world one step at a time and notes what touched. Step first takes in the scene's
 * changes, then moves the actors if one is awake, notes collisions from Bullet's contact points,
 * catches up with the moved objects, and tests the triggers' pairs for overlap. Pairs are sifted
 * on the way: the filter judges whole objects, CollidePair leaves out ragdolls and pairs of
 * fixtures, and MayShapesTouch judges single parts. Fixtures and solver input are sorted by rank,
 * so that results do not hang on Bullet's own order.
 */
#include "engine/physics/bullet/simulation.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>

#include "engine/physics/physics.h"

namespace engine {
namespace {

constexpr int kSolverIterations = 16;
constexpr btScalar kRecoveryPerStep = 0.5;  // the share of an overlap that one step undoes
constexpr btScalar kSlowestBounce = 1;      // metres per second
constexpr int kPooledPairs = 1024;          // more than these are allocated one by one
// Room set aside at the start, not a limit.
constexpr size_t kUsualNeighbourCount = 64;
// Resting colliders join Bullet's tree of them one at a time, and joined in their order along a level they
// make it a chain as deep as the level is long, which every moving collider and every question then walks. It
// is built again in balance once this many more have joined it.
constexpr int kRestingGrowth = 32;

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
    return sizes;
}

const btCollisionObject& ObjectOf(const btBroadphaseProxy* proxy) {
    return *static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// A compound shape is asked again for each of its parts.
bool MayShapesTouch(const btCollisionShape* a, const btCollisionShape* b) {
    // The shape of a whole compound has no fixture, so it passes here, and the decision falls when
    // its parts are asked about.
    const Fixture* first = Fixture::Of(*a);
    const Fixture* second = Fixture::Of(*b);
    return !first || !second || first->MayTouch(*second);
}

// Pairs of two fixtures are for triggers, and get no contact points.
void CollidePair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const btCollisionObject& a = ObjectOf(pair.m_pProxy0);
    const btCollisionObject& b = ObjectOf(pair.m_pProxy1);
    const Actor* first = Actor::Of(a);
    const Actor* second = Actor::Of(b);
    // Bones that hang from the same root never collide with each other. Returning early leaves the
    // pair in the broadphase, where NoteOverlaps still finds the triggers' pairs.
    if (first && second ? &first->Root() == &second->Root() : !first && !second) return;
    if (MayShapesTouch(a.getCollisionShape(), b.getCollisionShape())) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    }
}

bool SetMaterial(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                 const btCollisionObjectWrapper* b, int, int) {
    // The wrappers carry the shape of the part that was hit, not the compound around it, so both
    // lookups find a fixture.
    Fixture::Of(*a->getCollisionShape())->SetMaterial(point, *Fixture::Of(*b->getCollisionShape()));
    return true;
}

// The part is an index into an actor's solids, and has no meaning for a proxy, which stands for
// one collider.
Collider& ColliderAt(const btCollisionObject& object, int part) {
    const Actor* actor = Actor::Of(object);
    return (actor ? actor->SolidAt(part) : *Fixture::Of(object)).Owner();
}

int DepthOf(const SceneObject& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

}  // namespace

void SortByRank(std::vector<Fixture*>& fixtures) {
    std::ranges::sort(fixtures, {}, [](const Fixture* fixture) { return fixture->Owner().Rank(); });
}

// Two fixtures pair up only if one is a trigger, and two actors always pass. An actor meets a
// fixture only if that is an obstacle, so it does not bump into triggers, nor into the proxies of
// a dynamic body, whose actor does the colliding.
bool Simulation::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const Fixture* first = Fixture::Of(ObjectOf(a));
    const Fixture* second = Fixture::Of(ObjectOf(b));
    if (first && second) return first->MayOverlap(*second);
    return (!first || first->IsObstacle()) && (!second || second->IsObstacle());
}

btScalar Simulation::OrderedSolver::solveGroup(btCollisionObject** bodies, int bodyCount,
                                               btPersistentManifold** manifolds, int manifoldCount,
                                               btTypedConstraint** joints, int jointCount,
                                               const btContactSolverInfo& info, btIDebugDraw* drawer,
                                               btDispatcher* dispatcher) {
    // The solver works through contacts one after another, so their order affects the result.
    // Manifolds are sorted by the ranks of the colliders at their first point. Those without
    // points get 0 and 0 and come first, as ranks start at 1.
    std::ranges::sort(manifolds, manifolds + manifoldCount, {}, [](const btPersistentManifold* manifold) {
        if (manifold->getNumContacts() == 0) return std::pair<uint64_t, uint64_t>();
        const btManifoldPoint& point = manifold->getContactPoint(0);
        return std::pair(ColliderAt(*manifold->getBody0(), point.m_index0).Rank(),
                         ColliderAt(*manifold->getBody1(), point.m_index1).Rank());
    });
    std::ranges::sort(joints, joints + jointCount, {}, [](const btTypedConstraint* joint) {
        return joint->getRigidBodyB().getBroadphaseHandle()->getUid();
    });
    return btSequentialImpulseConstraintSolver::solveGroup(bodies, bodyCount, manifolds, manifoldCount,
                                                           joints, jointCount, info, drawer, dispatcher);
}

Simulation::Simulation(const LayerMatrix& layers) : layers_(layers), configuration_(PoolSizes()) {
    // Bullet has just one of each of these callbacks for the whole process, so the two functions
    // hold no state and find their fixtures through the user pointers.
    gCompoundChildShapePairCallback = &MayShapesTouch;
    gContactAddedCallback = &SetMaterial;
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter_);
    dispatcher_.setNearCallback(&CollidePair);
    dispatcher_.setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
    world_.setGravity({0, 0, 0});  // each actor applies its own
    // Only objects that are awake get their boxes refreshed in a step. Whatever moves a sleeping
    // one has to update its box, as Fixture::CatchUp does.
    world_.setForceUpdateAllAabbs(false);

    btContactSolverInfo& solving = world_.getSolverInfo();
    solving.m_numIterations = kSolverIterations;
    solving.m_erp2 = kRecoveryPerStep;
    solving.m_splitImpulsePenetrationThreshold = 0;  // being pushed out of something adds no velocity
    solving.m_restitutionVelocityThreshold = kSlowestBounce;
    near_.reserve(kUsualNeighbourCount);
}

Simulation& Simulation::Current() {
    return *Use<Physics>().simulation_;
}

// Fixtures first: an actor's shape is made of theirs.
void Simulation::CatchUp() {
    for (Fixture* fixture : notedFixtures_) fixture->CatchUp();
    notedFixtures_.clear();
    // Walked second also because fixtures may add to this list while they catch up.
    for (Actor* actor : notedActors_) actor->CatchUp();
    notedActors_.clear();
}

void Simulation::Step(btScalar seconds) {
    CatchUp();
    // Has to follow CatchUp, since that is when actors enter, and come before they move, since
    // they move in the order set here.
    if (std::exchange(hasNewActors_, false)) ArrangeActors();
    if (std::ranges::any_of(actors_, [](Actor* actor) { return actor->Rigid().isActive(); })) {
        MoveActors(seconds);
    } else {
        // With every body asleep there is nothing to solve, but colliders may have moved by
        // themselves, and NoteOverlaps needs the pairs up to date. Manifolds stay as they were, so
        // resting collisions go on being noted.
        world_.computeOverlappingPairs();
    }
    BalanceRestingTree();
    // Comes before the second CatchUp, which may take objects out of the world, and their contact
    // points with them, or rebuild the shapes that the points' indices refer to.
    NoteCollisions();
    // Placing the bodies' objects has moved the colliders on and below them; their proxies must
    // follow before overlaps are tested.
    CatchUp();
    NoteOverlaps();
}

template <class Visit>
void Simulation::ForEachObjectIn(const Extent& extent, const Visit& visit) {
    struct Visitor : btBroadphaseAabbCallback {
        const Visit& visit;

        explicit Visitor(const Visit& visit) : visit(visit) {}
        bool process(const btBroadphaseProxy* proxy) override {
            visit(ObjectOf(proxy));
            // True asks Bullet to go on to the next object.
            return true;
        }
    } visitor(visit);
    broadphase_.aabbTest(extent.min, extent.max, visitor);
}

std::span<Fixture* const> Simulation::Near(const Extent& extent) {
    near_.clear();
    ForEachObjectIn(extent, [this](const btCollisionObject& object) {
        Fixture* fixture = Fixture::Of(object);
        // Actors' bodies are left out, since their fixtures have proxies of their own in the same
        // tree. Triggers are included, so a caller that wants solids has to sift them.
        if (fixture && !IsDoomed(fixture->Owner())) near_.push_back(fixture);
    });
    // The tree yields objects in an order that depends on how it was built.
    SortByRank(near_);
    return near_;
}

// The object must be in the world, for its box is read from the broadphase. That is the box of its
// last update, which lets a caller wake the neighbours of the old place before moving it.
// Activating passes over static objects, as proxies are by Bullet's default, so it is the bodies
// that wake.
void Simulation::WakeAround(const btCollisionObject& object) {
    if (actors_.empty()) return;
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    ForEachObjectIn({proxy.m_aabbMin, proxy.m_aabbMax},
                    [](const btCollisionObject& other) { other.activate(); });
}

// Placing an object carries along what is below it, so bodies are shown from the top down.
void Simulation::ArrangeActors() {
    // Being stable, the sort leaves actors of equal depth in the order they had.
    std::ranges::stable_sort(actors_, {}, [](const Actor* actor) { return DepthOf(actor->Object()); });
    for (Actor* actor : actors_) actor->Tie();
}

void Simulation::BalanceRestingTree() {
    btDbvt& resting = broadphase_.m_sets[1];
    // Follows the count down when colliders leave. If the tree was balanced at 100 leaves and
    // shrinks to 60, it is built again at 92, not at 132.
    if (resting.m_leaves < balancedLeaves_) balancedLeaves_ = resting.m_leaves;
    if (resting.m_leaves < balancedLeaves_ + kRestingGrowth) return;
    resting.optimizeTopDown();
    balancedLeaves_ = resting.m_leaves;
}

void Simulation::MoveActors(btScalar seconds) {
    for (Actor* actor : actors_) actor->BeginStep(seconds);
    // With no substeps allowed, Bullet makes a single step of exactly this length, and neither
    // saves up a remainder nor interpolates.
    world_.stepSimulation(seconds, /*maxSubSteps=*/0);
    for (Actor* actor : actors_) actor->EndStep();
    // A loop of its own, so that no object is placed before every actor has ended its step.
    for (Actor* actor : actors_) actor->Show();
}

// Bullet keeps a point until it is two centimetres off. So long a collision lasts, and does not flicker.
void Simulation::NoteCollisions() {
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            Collider& a = ColliderAt(*manifold.getBody0(), point.m_index0);
            Collider& b = ColliderAt(*manifold.getBody1(), point.m_index1);
            // Starting takes a gap of at most 2 mm, going on just a point that Bullet still keeps.
            // A pair 1 cm apart is not noted at first; once it has come within 2 mm, it is still
            // noted when back at 1 cm. WereColliding sees the step before, as Report has yet to
            // swap the lists.
            if (point.getDistance() <= kTouchingGap || contacts_.WereColliding(a, b)) {
                contacts_.Note(ContactBook::Kind::Collision, a, b, FromBullet(point.m_normalWorldOnB));
            }
        }
    }
}

void Simulation::NoteOverlaps() {
    const btBroadphasePairArray& pairs = broadphase_.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const Fixture* a = Fixture::Of(ObjectOf(pairs[i].m_pProxy0));
        const Fixture* b = Fixture::Of(ObjectOf(pairs[i].m_pProxy1));
        // Pairs with an actor's body have no fixture on that side and are skipped. For the rest, a
        // pair means only that the boxes meet, so the shapes themselves are tested.
        if (a && b && Overlap(a->Shape(), a->Transform(), b->Shape(), b->Transform())) {
            contacts_.Note(ContactBook::Kind::Overlap, a->Owner(), b->Owner());
        }
    }
}

}  // namespace engine
