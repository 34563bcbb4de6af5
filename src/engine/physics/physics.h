// The world's physics: questions about what is where, and who may touch whom. Reached with Use<Physics>().
//
// A question sees every live collider where its object is now, without waiting for a step. Which layers
// touch each other is content, in data/physics.yaml; it has no bearing on questions.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace engine {

class Simulation;

inline constexpr Vec3 kGravity{0, -15, 0};  // metres per second squared

enum class Triggers { Hit, Ignore };

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

class Physics final : public Service {
public:
    Physics();
    ~Physics() override;

    // The nearest hit. A ray passes out of a collider that it starts inside, and one without a length or a
    // direction hits nothing. The direction need not be of unit length.
    std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float length, LayerMask mask = kAllLayers,
                                  Triggers triggers = Triggers::Hit);
    // The colliders that reach into the sphere, in the order in which they woke.
    std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers,
                                             Triggers triggers = Triggers::Hit);

    // The two neither collide nor overlap until they are restored, even if they are disabled in between.
    void IgnorePair(Collider& a, Collider& b);
    void RestorePair(Collider& a, Collider& b);

    // How many rays have been cast in this world.
    uint64_t RayCount() const { return rayCount_; }

    void Run(Phase phase) override;

private:
    friend class Simulation;

    std::unique_ptr<Simulation> simulation_;
    uint64_t rayCount_ = 0;
};

}  // namespace engine
