/*
 * Answers ray and sphere questions against the simulation, keeps the lists of ignored pairs, and
 * drives the step and the contact reports from the world's phases. A question first lets the
 * simulation catch up, then takes candidates from Near, filters them by layer and trigger, and
 * only then runs the exact test on the shapes.
 */
#include "engine/physics/physics.h"

#include "engine/content/content.h"
#include "engine/content/field_table.h"
#include "engine/physics/bullet/simulation.h"

namespace engine {
namespace {

constexpr float kLongestRay = 10'000;  // metres

struct PhysicsSettings : Asset {
    LayerMatrix touches;

    // Content only takes pairs away, so layers that it does not mention touch each other.
    PhysicsSettings() { touches.fill(kAllLayers); }

    void Describe(FieldTable& table) override {
        table.Custom("apart", [this](const Node& pairs, Reader&) {
            for (const Node& pair : pairs.Items()) KeepApart(pair);
        });
    }

    void KeepApart(const Node& pair) {
        if (pair.Items().size() != 2) pair.FailExpecting("two layers");
        const int a = pair.Items()[0].Int();
        const int b = pair.Items()[1].Int();
        if (std::min(a, b) < 0 || std::max(a, b) >= kLayerCount) pair.FailExpecting("layers from 0 to 31");
        // Cleared on both sides to keep the matrix symmetric: the pair 3 and 5 takes 5 from
        // touches[3] and 3 from touches[5]. A layer paired with itself stops touching itself.
        touches[a] &= ~MaskOf(b);
        touches[b] &= ~MaskOf(a);
    }
};

bool IsAskedFor(const Collider& collider, LayerMask mask, Triggers triggers) {
    return (mask & MaskOf(collider.Object().Layer())) && (triggers == Triggers::Hit || !collider.IsTrigger());
}

}  // namespace

Physics::Physics()
    : simulation_(std::make_unique<Simulation>(Use<Content>().Load<PhysicsSettings>("physics").touches)) {}

Physics::~Physics() = default;

std::optional<RayHit> Physics::CastRay(Vec3 origin, Vec3 direction, float length, LayerMask mask,
                                       Triggers triggers) {
    // Counted before the checks, so rays that can hit nothing are included.
    ++rayCount_;
    direction = Normalized(direction);
    // Written as a negation so that a length that is not a number is turned away too.
    if (!(length > 0) || direction == Vec3{}) return {};
    length = std::min(length, kLongestRay);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = from + ToBullet(direction) * length;

    simulation_->CatchUp();
    // Shared by the casts below: it keeps the smallest fraction so far, and so ends up with the
    // nearest hit among them.
    btCollisionWorld::ClosestRayResultCallback nearest(from, to);
    for (Fixture* fixture : simulation_->Near(Extent{from, from}.Swept(to - from))) {
        if (!IsAskedFor(fixture->Owner(), mask, triggers)) continue;
        btCollisionWorld::rayTestSingle(At(from), At(to), &fixture->Proxy(), &fixture->Shape(),
                                        fixture->Transform(), nearest);
    }
    if (!nearest.hasHit()) return {};
    // The fraction is of the length after capping: 0.25 of a ray of 8 metres is a distance of 2.
    return RayHit{Fixture::Of(*nearest.m_collisionObject)->Owner(), FromBullet(nearest.m_hitPointWorld),
                  FromBullet(nearest.m_hitNormalWorld),
                  static_cast<float>(nearest.m_closestHitFraction * length)};
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask,
                                                  Triggers triggers) {
    const btSphereShape sphere(radius);
    const btTransform place = At(ToBullet(center));

    simulation_->CatchUp();
    std::vector<Ref<Collider>> found;
    for (Fixture* fixture : simulation_->Near(Extent::Of(sphere, place))) {
        if (IsAskedFor(fixture->Owner(), mask, triggers) &&
            Overlap(sphere, place, fixture->Shape(), fixture->Transform())) {
            found.push_back(fixture->Owner());
        }
    }
    return found;
}

void Physics::IgnorePair(Collider& a, Collider& b) {
    // Removing an old note first keeps repeated calls from piling up duplicates, whichever of the
    // two held it.
    RestorePair(a, b);
    a.ignored_.push_back(b);
}

// Either of the two may hold the note.
void Physics::RestorePair(Collider& a, Collider& b) {
    for (const auto& [one, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        // Also clears out notes whose collider is gone.
        std::erase_if(one->ignored_,
                      [other](const auto& noted) { return !noted || noted.Pointer() == other; });
        one->Refit();
    }
}

void Physics::Run(Phase phase) {
    if (phase == Phase::Simulation) simulation_->Step(StepTime());
    if (phase == Phase::Contacts) simulation_->Contacts().Report();
}

}  // namespace engine
