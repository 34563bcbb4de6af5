// What a camera, or the sun, sees in one frame.
#pragma once

#include <array>

#include "engine/camera/camera.h"

namespace engine {

class View {
public:
    // A linear function of a point: one row of a matrix, or the distance from a plane.
    struct Row {
        Vec3 factors;
        float constant = 0;

        float At(Vec3 point) const { return Dot(factors, point) + constant; }
    };

    static View Of(const Camera& camera, Vec2 screenSize);
    // The sun's view of the near part of `seen`, for a square shadow map of that many texels a side.
    static View OfSun(const View& seen, Vec3 sunDirection, int texels);
    // A view without perspective, turned that way, that just holds the box on a picture of that width over
    // its height.
    static View Framing(const Bounds& box, Quat rotation, float aspect);

    // May err on the side of yes.
    bool Sees(const Bounds& bounds) const;
    float DepthOf(Vec3 point) const { return depth_.At(point); }
    // The share of the view's height that a thing of that size takes up there.
    float ShareOfHeight(float size, Vec3 point) const;

    // From the world to clip space.
    const std::array<Row, 4>& Matrix() const { return matrix_; }
    const Row& DepthRow() const { return depth_; }
    Quat Rotation() const { return rotation_; }
    Vec2 HalfView() const { return halfView_; }
    LayerMask Layers() const { return layers_; }

private:
    View(Vec3 position, Quat rotation, Vec2 halfView, bool orthographic, Vec2 clip, LayerMask layers);

    Vec3 position_;
    Quat rotation_;
    Vec2 halfView_;
    LayerMask layers_;
    Row depth_;
    std::array<Row, 4> matrix_;
    std::array<Row, 6> planes_;
};

}  // namespace engine
