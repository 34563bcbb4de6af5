/*
 * Works out where an object lies by starting from the screen at the nearest canvas above it and
 * applying one parent-to-child step at a time. Of climbs the parents by recursion and OfChild does
 * the step, fitting the child's rectangle into its parent's area or into its layout cell. ToLocal
 * reverses the result, to test a pointer against a turned or scaled rectangle.
 */
#include "engine/ui/placement.h"

#include "engine/core/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rectangle.h"

namespace engine {
namespace {

constexpr float kLeastArea = 1e-6f;  // square pixels for a square unit

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The origin is the middle of the screen. At 1920 by 1080 pixels and 2 pixels a unit, the area
// runs from (-480, -270) to (480, 270).
Placement WholeScreen(float pixelsPerUnit) {
    const Vec2 screen = Pointer().ScreenSize();
    const Vec2 half = screen / (2 * pixelsPerUnit);
    return {screen / 2, {pixelsPerUnit, 0}, {0, pixelsPerUnit}, {half * -1, half}};
}

}  // namespace

// A canvas ends the climb, whatever its own parents are. With no canvas above, the topmost parent
// is placed on a screen of one pixel a unit.
Placement Placement::Of(const SceneObject& object) {
    if (const Ref<Canvas> canvas = object.Get<Canvas>()) return WholeScreen(canvas->PixelsPerUnit());
    return (object.Parent() ? Of(*object.Parent()) : WholeScreen(1)).OfChild(object);
}

Placement Placement::OfChild(const SceneObject& child) const {
    const Ref<Layout> layout = child.Parent() ? child.Parent()->Get<Layout>() : nullptr;
    // In a layout, the anchors are shares of the child's cell instead of the parent's whole area.
    const Area room = layout ? layout->CellOf(child, area) : area;

    const Ref<Rectangle> rectangle = child.Get<Rectangle>();
    const Vec2 pivot = rectangle ? rectangle->pivot : Vec2{0.5f, 0.5f};
    const Area anchors =
        rectangle ? Area{room.At(rectangle->anchorMin), room.At(rectangle->anchorMax)} : room;
    // The size adds to the space between the anchors: anchors 200 apart with a size of -20 make
    // 180.
    Vec2 size = anchors.Size() + (rectangle ? rectangle->size : Vec2{});
    // Has to come before the area is built below, which uses the final height to place the pivot.
    if (const Ref<Layout> own = child.Get<Layout>(); own && own->fitHeight) size.y = own->Height();

    const Pose& pose = child.LocalPose();
    // Drops the depth after the turn, so an object turned about y looks narrower and at 90 degrees
    // becomes flat.
    const auto axis = [&](Vec3 local) {
        const Vec3 turned = pose.rotation * local;
        return right * turned.x + up * turned.y;
    };
    // The area is measured from the pivot, which is the new origin. A size of (100, 40) with pivot
    // (0.5, 1) spans (-50, -40) to (50, 0).
    return {ToScreen(anchors.At(pivot) + Vec2{pose.position.x, pose.position.y}), axis(kRight * pose.scale.x),
            axis(kUp * pose.scale.y), Area{{}, size}.Moved(Scaled(size, pivot) * -1)};
}

Vec2 Placement::ToLocal(Vec2 screen) const {
    if (IsFlat()) return {};
    const Vec2 offset = screen - origin;
    // Solves offset = right * x + up * y for x and y. The divisor is the signed area of one unit
    // square, hence the check for flatness first.
    return Vec2{Cross(offset, up), Cross(right, offset)} / Cross(right, up);
}

bool Placement::IsFlat() const {
    // The sign is dropped because a mirrored object has a negative area but can still be mapped
    // back.
    return std::abs(Cross(right, up)) < kLeastArea;
}

}  // namespace engine
