/*
 * Collects solids, obstacles and jumps from the scene tree and bakes them into one mesh when the
 * surface wakes. Enabling and disabling only add that mesh to Navigation or take it out, so
 * colliders that change later have no effect on it.
 */
#include "engine/navigation/surface.h"

#include "engine/content/field_table.h"
#include "engine/navigation/detour/navigation.h"
#include "engine/navigation/obstacle.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

constexpr float kLaneSpacing = 1;  // metres, at most, between the jumps of a wide link

void AddJumps(const NavigationLink& link, std::vector<WalkScene::Jump>& jumps) {
    const Pose& pose = link.Object().WorldPose();
    // A width of 2.5 m gives 3 gaps and so 4 lanes, 0.83 m apart, from -1.25 m to 1.25 m. A width
    // of 0 gives one lane in the middle, without the division.
    const int gaps = static_cast<int>(std::ceil(link.width / kLaneSpacing));
    for (int lane = 0; lane <= gaps; ++lane) {
        const Vec3 aside = kForward * (gaps == 0 ? 0 : link.width * (lane / static_cast<float>(gaps) - 0.5f));
        // The jumps of one link stay next to each other, which WalkMesh relies on to list each
        // link once.
        jumps.push_back({pose.ToWorld(aside), pose.ToWorld(link.to + aside), &link});
    }
}

}  // namespace

NavigationSurface::NavigationSurface() = default;
NavigationSurface::~NavigationSurface() = default;

void NavigationSurface::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Required("layers", layers_);
    table.Field("wholeScene", wholeScene_);
    table.Field("radius", gait_.radius);
    table.Field("height", gait_.height);
    table.Field("step", gait_.step);
    table.Field("slope", gait_.slope);
}

void NavigationSurface::OnWake() {
    WalkScene scene;
    Gather(wholeScene_ ? World::Current().Stage() : Object(), scene);
    mesh_ = std::make_unique<WalkMesh>(scene, gait_);
}

void NavigationSurface::OnEnabled() {
    if (mesh_) Use<Navigation>().Add(*mesh_);
}

void NavigationSurface::OnDisabled() {
    if (mesh_) Use<Navigation>().Remove(*mesh_);
}

void NavigationSurface::Gather(const SceneObject& object, WalkScene& scene) const {
    const Ref<NavigationSurface> surface = object.Get<NavigationSurface>();
    // Another surface ends the descent, with all that is below it.
    if (surface && surface.Pointer() != this) return;

    // Taken from inactive objects too: an obstacle that is switched on later needs its outline in
    // the mesh already.
    if (const Ref<NavigationObstacle> obstacle = object.Get<NavigationObstacle>()) {
        scene.obstacles.push_back(obstacle);
    } else if (object.IsActive() && std::ranges::count(layers_, object.Layer()) > 0) {
        for (const Ref<Collider>& collider : object.GetAll<Collider>()) {
            if (collider->IsEnabled() && !collider->IsTrigger() && !collider->Body()) {
                scene.solids.push_back(collider->WorldSolid());
            }
        }
    }
    for (const Ref<NavigationLink>& link : object.GetAll<NavigationLink>()) {
        if (object.IsActive()) AddJumps(*link, scene.jumps);
    }
    for (const Ref<SceneObject>& child : object.Children()) Gather(*child, scene);
}

void NavigationLink::Describe(FieldTable& table) {
    table.Required("to", to);
    table.Field("width", width);
    table.Field("twoWay", twoWay);
}

}  // namespace engine
