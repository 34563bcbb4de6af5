/*
 * Moves the walkers in three passes a frame: all of them steer, then each mesh's crowd moves, then
 * all of them read back where they got to. Meshes and walkers are held by bare pointer, so each
 * must be removed before it is destroyed.
 */
#include "engine/navigation/detour/navigation.h"

namespace engine {

void Navigation::Add(WalkMesh& mesh) {
    meshes_.push_back(&mesh);
    // Obstacles may have been switched while this mesh was not in the list.
    mesh.RefreshObstacles();
    for (Walker* walker : walkers_) walker->LookForMesh();
}

void Navigation::Remove(WalkMesh& mesh) {
    std::erase(meshes_, &mesh);
    for (Walker* walker : walkers_) {
        // The walker gives up its place in the crowd here, so the mesh must still exist.
        if (walker->IsOn(mesh)) walker->LeaveMesh();
    }
}

std::pair<WalkMesh*, Footing> Navigation::Nearest(Vec3 position, Vec3 reach) const {
    std::pair<WalkMesh*, Footing> best;
    for (WalkMesh* mesh : meshes_) {
        const std::optional<Footing> footing = mesh->Nearest(position, reach);
        if (footing &&
            (!best.first || Distance(footing->point, position) < Distance(best.second.point, position))) {
            best = {mesh, *footing};
        }
    }
    return best;
}

void Navigation::RefreshObstacles() {
    for (WalkMesh* mesh : meshes_) mesh->RefreshObstacles();
    for (Walker* walker : walkers_) walker->Replan();
}

void Navigation::Run(Phase phase) {
    const float seconds = FrameTime();
    if (phase != Phase::Navigation || walkers_.empty() || seconds <= 0) return;
    for (Walker* walker : walkers_) walker->Steer();
    for (WalkMesh* mesh : meshes_) mesh->Crowd().update(seconds, nullptr);
    for (Walker* walker : walkers_) walker->Advance(seconds);
}

}  // namespace engine
