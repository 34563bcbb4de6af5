// The triangles of each kind of shape.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/shape.h"

namespace engine {

// A vertex lies at core * the shape's core + offset * its radii (see Proportions), so that one mesh serves
// for capsules, rings and rounded boxes of every size without stretching their curves.
struct MeshVertex {
    Vec3 core;
    Vec3 offset;
    Vec3 normal;
};

// Triangles run clockwise when seen from outside.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
};

enum class Detail { Coarse, Fine };

Mesh BuildMesh(ShapeKind kind, Detail detail);

// Half of a shape's size, split into a straight core and the radii of what is wrapped around it.
struct Proportions {
    Vec3 core;
    Vec3 radii;

    static Proportions Of(ShapeKind kind, Vec3 size, float rounding);
};

}  // namespace engine
