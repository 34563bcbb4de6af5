/*
 * Turns requests for lines, wire shapes and solid shapes into one flat list of marks. The wire
 * shapes are broken down into single lines, while solid ones stay one mark each. A gathering
 * empties the list and hands this object to the live components, whose calls fill it again.
 */
#include "engine/render/markers.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// How many straight pieces make one circle of a wire sphere.
constexpr int kCircleSegments = 24;

}  // namespace

void Markers::Line(Vec3 from, Vec3 to, Color color) {
    marks_.push_back({Kind::Line, from, to, color, {}});
}

void Markers::WireBox(Vec3 center, Vec3 size, Color color) {
    const Vec3 half = size / 2;
    // Bit 0 of the number picks the side in x, bit 1 in y and bit 2 in z: corner 5 is at +x, -y,
    // +z.
    const auto corner = [&](int i) {
        return center + Vec3{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z};
    };
    // Corners i and j share an edge when their numbers differ in one bit.
    for (int i = 0; i < 8; ++i) {
        for (int bit : {1, 2, 4}) {
            // Starting only where the bit is clear gives each edge once: 8 corners times 3 bits,
            // halved, makes 12.
            if (!(i & bit)) Line(corner(i), corner(i | bit), color);
        }
    }
}

void Markers::WireSphere(Vec3 center, float radius, Color color) {
    const auto onCircle = [&](int axis, int step) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / kCircleSegments;
        const float a = radius * std::cos(angle), b = radius * std::sin(angle);
        if (axis == 0) return center + Vec3{0, a, b};
        if (axis == 1) return center + Vec3{a, 0, b};
        return center + Vec3{a, b, 0};
    };
    for (int axis = 0; axis < 3; ++axis) {
        for (int step = 0; step < kCircleSegments; ++step) {
            // The last step ends at 24, a full turn, which closes the circle.
            Line(onCircle(axis, step), onCircle(axis, step + 1), color);
        }
    }
}

void Markers::Box(Vec3 center, Vec3 size, Color color, Quat turn) {
    marks_.push_back({Kind::Box, center, size, color, turn});
}

void Markers::Sphere(Vec3 center, float radius, Color color) {
    marks_.push_back({Kind::Sphere, center, kOne * (2 * radius), color, {}});
}

void Markers::Solid(ShapeKind shape, Vec3 center, Vec3 size, Color color, Quat turn) {
    marks_.push_back({Kind::Solid, center, size, color, turn, shape});
}

const std::vector<Markers::Mark>& Markers::Gather() {
    marks_.clear();
    for (const Ref<Component>& component : World::Current().Stage().GetAllBelow<Component>()) {
        if (component->IsLive()) Guarded(component, [&] { component->DrawMarkers(*this); });
    }
    return marks_;
}

}  // namespace engine
