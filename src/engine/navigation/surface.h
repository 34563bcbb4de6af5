// Where agents can walk: a mesh baked from the scene's static colliders, and the jumps that join its pieces.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

class WalkMesh;
struct WalkScene;

// What a surface assumes of those who walk on it.
struct Gait {
    float radius = 0.3f;  // kept from walls and edges
    float height = 0.9f;
    float step = 0.4f;  // the highest that is walked up
    float slope = 46;   // degrees
};

// It bakes when it wakes, from the solid, enabled colliders without a body that are on its layers. A sphere
// or a capsule counts as the box around it.
class NavigationSurface final : public Component {
public:
    NavigationSurface();
    ~NavigationSurface() override;

    void Describe(FieldTable& table) override;

private:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Gather(const SceneObject& object, WalkScene& scene) const;

    std::vector<int> layers_;
    // Or only what is at and below its own object. It always leaves out what is below another surface.
    bool wholeScene_ = true;
    Gait gait_;
    std::unique_ptr<WalkMesh> mesh_;  // null if the bake failed
};

// A jump across a gap or up a ledge, from its object to a point in that object's space. Both ends must lie
// on the ground, near enough to the mesh, when the surface is baked.
class NavigationLink final : public Component {
public:
    Vec3 to;
    // Along the object's z axis. A wide link is many side by side, so that a pack need not queue.
    float width = 0;
    bool twoWay = true;

    void Describe(FieldTable& table) override;
};

}  // namespace engine
