// Shapes: the coloured primitives that everything in the world is built from. An object may carry many.
//
//     Shape:
//       - {kind: Cylinder, size: [0.2, 3, 0.2], at: [0, 1.5, 0], color: "#556070"}
//       - {kind: Sphere, size: [0.5, 0.5, 0.5], at: [0, 3.2, 0], color: "#fff3b0", glow: 1}
#pragma once

#include <array>

#include "engine/content/asset.h"
#include "engine/scene/listed_component.h"

namespace engine {

// Each fills the box of its size, around its centre.
enum class ShapeKind {
    Box,
    RoundedBox,  // see `rounding`
    Sphere,
    Gem,       // a ball with few, flat faces: foliage, rocks
    Cylinder,  // along y
    Cone,      // the tip is up
    Pyramid,
    Capsule,  // along y
    Wedge,    // a ramp that rises towards +x
    Prism,    // a gabled roof whose ridge runs along z
    Torus,    // lies flat; its height is the thickness of its tube
    Star,     // faces -z, as do the two flat kinds
    Disc,     // flat, and seen from both sides
    Quad,     // likewise
};
inline constexpr int kShapeKindCount = static_cast<int>(ShapeKind::Quad) + 1;

inline EnumNames NamesOf(ShapeKind) {
    return {"Box",     "RoundedBox", "Sphere", "Gem",   "Cylinder", "Cone", "Pyramid",
            "Capsule", "Wedge",      "Prism",  "Torus", "Star",     "Disc", "Quad"};
}

// A look that shapes can share.
class Material final : public Asset {
public:
    void Describe(FieldTable& table) override;

    Color color;
    float glow = 0;
};

// A point, and three axes of any length. Unlike a Pose it can be stretched along a slant.
struct Basis {
    Vec3 origin;
    std::array<Vec3, 3> axes{kRight, kUp, kForward};

    Vec3 Along(Vec3 v) const { return axes[0] * v.x + axes[1] * v.y + axes[2] * v.z; }
};

class Shape final : public ListedComponent<Shape> {
public:
    // Where it is drawn in this frame.
    struct Placement {
        Basis basis;
        Bounds bounds;
    };

    // Around all of its copies.
    Bounds WorldBounds() const;
    const Placement& Drawn();
    // From the middle of the grid of copies to its last corner, along the shape's own axes.
    Vec3 HalfGrid() const { return Scaled(copies - kOne, spacing) / 2; }
    void SetColor(Color value) { color = value; }

    void Describe(FieldTable& table) override;
    void OnLoaded() override;

    // The geometry is settled once it has been drawn; from then on move, turn or scale the object.
    ShapeKind kind = ShapeKind::Box;
    Vec3 size = kOne;
    Vec3 at;  // its centre, within the object
    Quat turn;
    float rounding = 0.1f;  // the radius of a rounded box's edges
    // A grid of copies around `at`, along the shape's own axes: windows, stripes, fence posts.
    Vec3 copies = kOne;
    Vec3 spacing = kOne;

    Color color;             // see-through with an opacity below 1
    float glow = 0;          // at 1, light and shade leave the colour as it is
    Ref<Material> material;  // when set, it stands in for the colour and the glow
    bool castsShadow = true;
    // Where its baked light is: an entry of SceneLighting's list, or -1 for none, and the part of that
    // picture as scale x, scale y, offset x, offset y.
    int lightmapIndex = -1;
    std::array<float, 4> lightmapScaleOffset{1, 1, 0, 0};

private:
    void OnEnabled() override;
    void OnMoved() override { settled_ = false; }
    Placement PlacedAt(const Pose& pose) const;

    Placement drawn_;
    bool settled_ = false;
};

// At the low quality level, which has no real shadows: a soft dark spot on the ground below the object.
class BlobShadow final : public ListedComponent<BlobShadow> {
public:
    void Describe(FieldTable& table) override;

    float radius = 0.5f;
};

}  // namespace engine
