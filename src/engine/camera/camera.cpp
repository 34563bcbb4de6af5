/*
 * Converts points between the world, the viewport and the screen, and reads and checks a camera's
 * settings. Both world conversions measure the view with HalfView at the current screen size,
 * which makes them each other's inverse for points clearly in front of the camera.
 */
#include "engine/camera/camera.h"

#include "engine/content/field_table.h"

namespace engine {
namespace {

constexpr float kPortraitAspect = 9.0f / 16;
constexpr float kLeastDepth = 1e-5f;  // metres; a point in the camera's own plane has no place on the screen

LayerMask ReadLayers(const Node& list) {
    LayerMask mask = 0;
    for (const Node& layer : list.Items()) {
        if (layer.Int() < 0 || layer.Int() >= kLayerCount) layer.FailExpecting("a layer from 0 to 31");
        mask |= MaskOf(layer.Int());
    }
    return mask;
}

}  // namespace

Ref<Camera> Camera::Main() {
    for (Camera* camera : AllLive()) {
        if (camera->role == CameraRole::Main) return camera;
    }
    return {};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = Inverse(Object().Rotation()) * (point - Object().Position());
    const float depth = std::abs(seen.z) < kLeastDepth ? kLeastDepth : seen.z;
    // In perspective the view grows with depth: if half the height is 1 at one metre, it is 10
    // high at depth 5, and a point 2.5 above the axis lands at 0.75. The z returned is the true
    // one, negative behind the camera.
    const Vec2 view = HalfView(Pointer().ScreenSize()) * (orthographic ? 2 : 2 * depth);
    return {0.5f + seen.x / view.x, 0.5f + seen.y / view.y, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    // In perspective, z = 0 shrinks the view to nothing and gives the camera's own position.
    const Vec2 view = HalfView(Pointer().ScreenSize()) * (orthographic ? 2 : 2 * point.z);
    const Vec3 seen{(point.x - 0.5f) * view.x, (point.y - 0.5f) * view.y, point.z};
    return Object().Position() + Object().Rotation() * seen;
}

Vec3 Camera::ViewportToScreen(Vec3 point) {
    const Vec2 screen = Pointer().ScreenSize();
    return {point.x * screen.x, point.y * screen.y, point.z};
}

Vec3 Camera::ScreenToViewport(Vec3 point) {
    const Vec2 screen = Pointer().ScreenSize();
    return {point.x / screen.x, point.y / screen.y, point.z};
}

Vec2 Camera::HalfView(Vec2 screenSize) const {
    const float aspect = screenSize.x / screenSize.y;
    // A screen narrower than 9:16 gets more height so as to keep its width: at 9:18 the factor is
    // 1.125, and 1.125 * 0.5 is again 0.5625. An orthographic view has no such correction.
    const float height = orthographic
                             ? orthographicSize
                             : std::tan(Radians(fieldOfView / 2)) * std::max(1.0f, kPortraitAspect / aspect);
    return {height * aspect, height};
}

void Camera::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("role", role);
    table.Field("fieldOfView", fieldOfView);
    table.Field("orthographic", orthographic);
    table.Field("orthographicSize", orthographicSize);
    table.Field("nearClip", nearClip);
    table.Field("farClip", farClip);
    table.Custom("layers", [this](const Node& list, Reader&) { layers = ReadLayers(list); });
    table.Custom("hiddenLayers", [this](const Node& list, Reader&) { layers &= ~ReadLayers(list); });
    table.Field("background", background);
    table.Field("postProcessing", postProcessing);
    table.Field("stack", stack);
}

void Camera::OnLoaded() {
    // At 0 the view would have no size to divide by, and at 180 the tangent has no bound.
    if (fieldOfView <= 0 || fieldOfView >= 180) throw ContentError("fieldOfView must lie between 0 and 180");
    if (orthographicSize <= 0) throw ContentError("orthographicSize must be above 0");
    if (nearClip <= 0 || farClip <= nearClip) throw ContentError("expected 0 < nearClip < farClip");
}

}  // namespace engine
