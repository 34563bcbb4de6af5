// Drawings that help while making levels: zones, points and paths that the game itself never shows. Each
// component may add its own through Component::DrawMarkers; they are gathered and drawn only while the
// markers are shown.
//
//     void Bell::DrawMarkers(Markers& markers) const {
//         markers.WireSphere(Object().Position() + kUp, 0.2f, Color{0, 1, 0, 1});
//     }
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/shape.h"
#include "engine/scene/world.h"

namespace engine {

class Markers final : public Service {
public:
    enum class Kind { Line, Box, Sphere, Solid };

    // A line from `from` to `to`; a solid box, sphere or other shape around `from`, of size `to`, turned by
    // `turn`.
    struct Mark {
        Kind kind;
        Vec3 from, to;
        Color color;
        Quat turn;
        ShapeKind shape = ShapeKind::Box;  // that of a Solid
    };

    // Off by default: gathering visits every live component of the scene.
    bool shown = false;

    void Line(Vec3 from, Vec3 to, Color color);
    // Twelve edges, along the world's axes.
    void WireBox(Vec3 center, Vec3 size, Color color);
    // Three great circles.
    void WireSphere(Vec3 center, float radius, Color color);
    void Box(Vec3 center, Vec3 size, Color color, Quat turn = {});
    void Sphere(Vec3 center, float radius, Color color);
    // Any kind of shape, filling the box of that size.
    void Solid(ShapeKind shape, Vec3 center, Vec3 size, Color color, Quat turn = {});

    // Empties the list, then asks each live component of the scene for its drawings.
    const std::vector<Mark>& Gather();
    const std::vector<Mark>& Marks() const { return marks_; }

private:
    std::vector<Mark> marks_;
};

}  // namespace engine
