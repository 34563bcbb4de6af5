// The world's meshes and those who walk on them. It moves them all once a frame.
#pragma once

#include <utility>
#include <vector>

#include "engine/navigation/detour/walk_mesh.h"
#include "engine/navigation/detour/walker.h"
#include "engine/scene/world.h"

namespace engine {

class Navigation final : public Service {
public:
    void Add(WalkMesh& mesh);
    void Remove(WalkMesh& mesh);
    void Add(Walker& walker) { walkers_.push_back(&walker); }
    void Remove(Walker& walker) { std::erase(walkers_, &walker); }

    // Over all meshes; the mesh is null when none is within reach.
    std::pair<WalkMesh*, Footing> Nearest(Vec3 position, Vec3 reach) const;
    void RefreshObstacles();

    void Run(Phase phase) override;

private:
    std::vector<WalkMesh*> meshes_;
    std::vector<Walker*> walkers_;
};

}  // namespace engine
