// Works out what one view has to draw, and in which order. It knows nothing of OpenGL.
#pragma once

#include <vector>

#include "engine/render/meshes.h"
#include "engine/render/view.h"

namespace engine {

// One mesh in one place, as the shaders read it.
struct Instance {
    Basis basis;  // its axes are as long as the radii
    Vec3 core;    // in radii
    float glow = 0;
    Color color;
};

// Meshes are numbered by kind and detail.
inline constexpr int kMeshCount = 2 * kShapeKindCount;
constexpr int MeshNumber(ShapeKind kind, Detail detail) {
    return 2 * static_cast<int>(kind) + static_cast<int>(detail);
}

// A run of instances of one mesh.
struct Batch {
    int mesh = 0;
    int first = 0;
    int count = 0;
};

// Keeps its memory from one frame to the next.
class DrawList {
public:
    void GatherPicture(const View& view, int qualityLevel);
    void GatherShadowCasters(const View& sun);
    // Those shapes alone, live or not, in full detail.
    void GatherModel(const View& view, const std::vector<Shape*>& shapes);

    const std::vector<Instance>& Instances() const { return instances_; }
    const std::vector<Batch>& Solid() const { return solid_; }
    const std::vector<Batch>& Blobs() const { return blobs_; }
    // From back to front.
    const std::vector<Batch>& SeeThrough() const { return seeThrough_; }

private:
    struct Item {
        Instance instance;
        int mesh = 0;
        float depth = 0;
    };

    // What a shape, a particle and a stretch of a line have in common.
    struct Look {
        ShapeKind kind;
        Vec3 size;
        Color color;
        float glow = 0;
        float rounding = 0;
    };

    void Begin(const View& view, float fineFrom);
    void FindShapes();
    void AddShape(Shape& shape);
    void AddLines();
    void AddParticles();
    void Add(const Look& look, const Basis& basis);
    void AddBlobShadows();
    void AddMarkers();
    void Finish();
    void Append(std::vector<Batch>& batches, int mesh, const Instance& instance);

    const View* view_ = nullptr;
    float fineFrom_ = 0;
    std::vector<Shape*> shapes_;
    std::vector<Item> solidItems_, seeThroughItems_;
    std::vector<Instance> instances_;
    std::vector<Batch> solid_, blobs_, seeThrough_;
};

}  // namespace engine
