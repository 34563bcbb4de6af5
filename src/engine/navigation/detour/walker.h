// An enabled agent: a member of a mesh's crowd, except while it jumps a link or has no mesh under it.
#pragma once

#include <optional>

#include "engine/navigation/agent.h"
#include "engine/navigation/detour/walk_mesh.h"

namespace engine {

class Navigation;

// Its positions are those of the object: the agent's base offset is in them.
class Walker {
public:
    Walker(NavigationAgent& agent, Navigation& navigation);
    Walker(const Walker&) = delete;
    ~Walker();

    bool IsOnMesh() const { return mesh_ != nullptr; }
    bool IsOn(const WalkMesh& mesh) const { return mesh_ == &mesh; }
    Vec3 Position() const;
    Vec3 Velocity() const { return velocity_; }
    Vec3 Destination() const;

    // Goes where somebody else has put the object. Answers whether it is on a mesh then.
    bool FollowObject();
    // For when there is a new mesh.
    void LookForMesh();
    bool Warp(Vec3 position);
    bool HeadFor(Vec3 position);
    void Replan() { needsRoute_ = true; }
    void LeaveMesh();

    // Before and after the crowd has moved.
    void Steer();
    void Advance(float seconds);

private:
    struct Leap {
        Vec3 from, to;
        float covered = 0;  // of the way, 0..1
    };

    Vec3 Lift() const { return kUp * agent_.baseOffset; }
    dtCrowdAgent& Member() const { return *mesh_->Crowd().getEditableAgent(*member_); }
    bool StandNear(Vec3 feet);
    void LeaveCrowd();
    void SetManner();
    float WantedSpeed() const;
    void Walk();
    void Fly(float seconds);
    void Turn(float seconds);
    void ShowPosition();

    NavigationAgent& agent_;
    Navigation& navigation_;
    WalkMesh* mesh_ = nullptr;
    std::optional<int> member_;  // its index in the crowd
    std::optional<Leap> leap_;

    Vec3 feet_;
    Vec3 velocity_;
    Vec3 seenAt_;  // the object's position when it was last looked at or set
    std::optional<Footing> goal_;
    bool needsRoute_ = false;
};

}  // namespace engine
