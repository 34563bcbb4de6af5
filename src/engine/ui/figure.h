// One stroke of a sprite: a circle, an oval, a rounded box, a polygon, a line or an arc.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Node;
class Reader;
template <class T>
struct Codec;

// Anticlockwise; by an angle, or by the angle of a unit vector.
constexpr Vec2 Turned(Vec2 v, Vec2 unit) {
    return {v.x * unit.x - v.y * unit.y, v.x * unit.y + v.y * unit.x};
}
inline Vec2 Turned(Vec2 v, float degrees) {
    return Turned(v, Vec2{std::cos(Radians(degrees)), std::sin(Radians(degrees))});
}

// Every kind comes down to a path that is thickened by `radius`, and filled if it is closed.
struct Figure {
    std::vector<Vec2> path;  // never empty
    bool closed = false;
    float radius = 0;

    Color color;
    float outline = 0;
    Color outlineColor;
    // Cuts a hole into what lies below.
    bool erase = false;
    // So many copies, evenly turned about the sprite's middle.
    int around = 1;

    // Negative inside.
    float DistanceTo(Vec2 point) const;
    // A circle that holds all of it.
    Vec2 Middle() const;
    float Reach() const;
};

template <>
struct Codec<Figure> {
    static void Read(Figure& figure, const Node& node, Reader& reader);
};

}  // namespace engine
