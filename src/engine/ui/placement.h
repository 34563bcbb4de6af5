// Where an object of the canvas lies on the screen. Worked out when asked for, so it is never out of date and
// a canvas that nobody looks at costs nothing.
#pragma once

#include "engine/core/math.h"

namespace engine {

class SceneObject;

// The product, component by component.
constexpr Vec2 Scaled(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

// A rectangle along its axes.
struct Area {
    Vec2 min, max;

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    // (0, 0) is the bottom left corner and (1, 1) the top right.
    constexpr Vec2 At(Vec2 share) const { return min + Scaled(Size(), share); }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    constexpr Area Moved(Vec2 by) const { return {min + by, max + by}; }
    // Its size is negative where the two do not meet.
    constexpr Area Within(Area other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }

    friend constexpr bool operator==(Area, Area) = default;
};

struct Placement {
    // The object's own space, in pixels: its pivot, and one canvas unit along each of its axes.
    Vec2 origin;
    Vec2 right{1, 0};
    Vec2 up{0, 1};
    // Its rectangle, in that space.
    Area area;

    // For a canvas or any object below one, shown or not.
    static Placement Of(const SceneObject& object);
    // The quick way for a walk down the canvas: `child` is a child of the object that this places.
    Placement OfChild(const SceneObject& child) const;

    Vec2 ToScreen(Vec2 local) const { return origin + right * local.x + up * local.y; }
    Vec2 ToLocal(Vec2 screen) const;
    // Scaled to nothing, or seen edge on.
    bool IsFlat() const;
    bool Contains(Vec2 screen) const { return !IsFlat() && area.Contains(ToLocal(screen)); }
};

}  // namespace engine
