/*
 * Builds the projection of a camera, of the sun's shadow map or of a framed box, all through one
 * constructor. It makes four rows, each a linear function of a point in the world, and derives
 * from them the planes that Sees tests. The last row is the divisor: depth in perspective, 1 in an
 * orthographic view. Hence half the view times that row gives metres at a point in either case,
 * which OfSun and ShareOfHeight rely on.
 */
#include "engine/render/view.h"

namespace engine {
namespace {

// Shadows fall within a ball in front of the camera. All in metres.
constexpr float kShadowCentreDepth = 19;
constexpr float kLeastShadowRadius = 17;
constexpr float kShadowMargin = 6;  // beyond the sides of a wide view
constexpr float kCasterReach = 40;  // towards the sun

// A framed box takes up all but a little of its picture.
constexpr float kFramingMargin = 1.06f;
constexpr float kFramingClearance = 1;     // metres between the eye and the box
constexpr float kLeastFramedHalf = 0.01f;  // metres; an empty box is framed as a small one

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
    // Depth goes to -1 at the near plane and 1 at the far one, after the division. In perspective
    // with planes at 1 and 3, depth 3 gives (3 * 4 - 6) / 2 = 3, and divided by 3 that is 1. Only
    // an orthographic view may have its near plane at or behind the eye.
    const Row z =
        orthographic ? depth_ * 2 + one * -(far + near) : depth_ * (far + near) + one * (-2 * far * near);
    matrix_ = {along(kRight) * (1 / halfView.x), along(kUp) * (1 / halfView.y), z * (1 / (far - near)),
               orthographic ? one : depth_};
    // A point is inside while each of x, y and z lies between -w and w, so every plane is w minus
    // or plus one row and is not negative inside. The rows are not normalised: only the sign
    // counts, not the distance.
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
    // A half width of 19 gives 25, one of 9.5 gives the least radius, 17. Rounding up keeps small
    // changes of the view from altering the texel size, and with it the grid used below.
    const float radius = std::max(kLeastShadowRadius, std::ceil(halfWidth + kShadowMargin));
    // A sun straight overhead would be parallel to the vertical axis, so the sideways one settles
    // the roll.
    const Quat rotation = Quat::Facing(sunDirection, kRight);

    // It moves by whole texels, or the edges of all shadows would crawl.
    const float texel = 2 * radius / static_cast<float>(texels);
    // Rounded along the map's own axes: with a radius of 17 and 340 texels, a texel is 0.1 and
    // 3.14 becomes 3.1. Depth can stay, as it does not shift the edges.
    Vec3 place = Inverse(rotation) * centre;
    place.x = std::round(place.x / texel) * texel;
    place.y = std::round(place.y / texel) * texel;
    return View(rotation * place, rotation, {radius, radius}, true, {-kCasterReach, 2 * radius},
                seen.layers_);
}

View View::Framing(const Bounds& box, Quat rotation, float aspect) {
    // The box's corners along the view's own axes.
    const Quat back = Inverse(rotation);
    Bounds seen{back * box.min, back * box.min};
    for (int corner = 1; corner < 8; ++corner) {
        const Vec3 point = back * Vec3{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                       corner & 4 ? box.max.z : box.min.z};
        seen.min = {std::min(seen.min.x, point.x), std::min(seen.min.y, point.y),
                    std::min(seen.min.z, point.z)};
        seen.max = {std::max(seen.max.x, point.x), std::max(seen.max.y, point.y),
                    std::max(seen.max.z, point.z)};
    }
    const Vec3 half = seen.Size() / 2;
    // Whichever side is tighter decides. A box with halves of 4 by 1 at an aspect of 2 needs a
    // half height of 2, or 2.12 with the margin.
    const float height = std::max({half.y, half.x / aspect, kLeastFramedHalf}) * kFramingMargin;
    const float depth = half.z + kFramingClearance;
    const Vec3 eye = rotation * (seen.Center() - kForward * depth);
    return View(eye, rotation, {height * aspect, height}, true, {0, 2 * depth}, kAllLayers);
}

// Tests only the corner that lies furthest inwards for each plane; if that one is outside, the
// whole box is. A box near an edge of the view may pass without being visible, but a visible one
// is not dropped.
bool View::Sees(const Bounds& bounds) const {
    return std::ranges::all_of(planes_, [&bounds](const Row& plane) {
        const Vec3 inwards = plane.factors;
        return plane.At({inwards.x > 0 ? bounds.max.x : bounds.min.x,
                         inwards.y > 0 ? bounds.max.y : bounds.min.y,
                         inwards.z > 0 ? bounds.max.z : bounds.min.z}) >= 0;
    });
}

float View::ShareOfHeight(float size, Vec3 point) const {
    // Something 1 metre high at a depth of 10, with a half view of 0.5, takes up 1/10. A positive
    // size gives at most 1, also for a point behind the eye, where the row is negative.
    return size / std::max(size, 2 * halfView_.y * matrix_[3].At(point));
}

}  // namespace engine
