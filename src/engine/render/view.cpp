#include "engine/render/view.h"

namespace engine {
namespace {

// Shadows fall within a ball in front of the camera. All in metres.
constexpr float kShadowCentreDepth = 19;
constexpr float kLeastShadowRadius = 17;
constexpr float kShadowMargin = 6;  // beyond the sides of a wide view
constexpr float kCasterReach = 40;  // towards the sun

using Row = View::Row;

Row operator*(const Row& row, float factor) {
    return {row.factors * factor, row.constant * factor};
}

Row operator+(const Row& a, const Row& b) {
    return {a.factors + b.factors, a.constant + b.constant};
}

}  // namespace

View::View(Vec3 position, Quat rotation, Vec2 halfView, bool orthographic, Vec2 clip, LayerMask layers)
    : position_(position), rotation_(rotation), halfView_(halfView), layers_(layers) {
    const auto along = [&](Vec3 axis) { return Row{rotation * axis, -Dot(rotation * axis, position)}; };
    const auto [near, far] = clip;
    const Row one{{}, 1};
    depth_ = along(kForward);
    const Row z =
        orthographic ? depth_ * 2 + one * -(far + near) : depth_ * (far + near) + one * (-2 * far * near);
    matrix_ = {along(kRight) * (1 / halfView.x), along(kUp) * (1 / halfView.y), z * (1 / (far - near)),
               orthographic ? one : depth_};
    for (size_t i = 0; i < planes_.size(); ++i)
        planes_[i] = matrix_[3] + matrix_[i / 2] * (i % 2 ? 1.0f : -1.0f);
}

View View::Of(const Camera& camera, Vec2 screenSize) {
    const Pose pose = camera.Object().DrawnPose();
    return View(pose.position, pose.rotation, camera.HalfView(screenSize), camera.orthographic,
                {camera.nearClip, camera.farClip}, camera.layers);
}

View View::OfSun(const View& seen, Vec3 sunDirection, int texels) {
    const Vec3 centre = seen.position_ + seen.rotation_ * kForward * kShadowCentreDepth;
    const float halfWidth = seen.halfView_.x * seen.matrix_[3].At(centre);
    const float radius = std::max(kLeastShadowRadius, std::ceil(halfWidth + kShadowMargin));
    const Quat rotation = Quat::Facing(sunDirection, kRight);

    // It moves by whole texels, or the edges of all shadows would crawl.
    const float texel = 2 * radius / static_cast<float>(texels);
    Vec3 place = Inverse(rotation) * centre;
    place.x = std::round(place.x / texel) * texel;
    place.y = std::round(place.y / texel) * texel;
    return View(rotation * place, rotation, {radius, radius}, true, {-kCasterReach, 2 * radius},
                seen.layers_);
}

bool View::Sees(const Bounds& bounds) const {
    return std::ranges::all_of(planes_, [&bounds](const Row& plane) {
        const Vec3 inwards = plane.factors;
        return plane.At({inwards.x > 0 ? bounds.max.x : bounds.min.x,
                         inwards.y > 0 ? bounds.max.y : bounds.min.y,
                         inwards.z > 0 ? bounds.max.z : bounds.min.z}) >= 0;
    });
}

float View::ShareOfHeight(float size, Vec3 point) const {
    return size / std::max(size, 2 * halfView_.y * matrix_[3].At(point));
}

}  // namespace engine
