// Hangs the runner on a hold of a climbing wall: it is drawn up to the hold, clings there with its paws
// reaching for the holds around it until a tap lets go, and is then launched straight up the wall. On a wall
// that jumps by itself it lets go as soon as it arrives.
#pragma once

#include <vector>

#include "game/player/module_controller.h"

namespace game {

class JumpController;
class OnAnimatorIKProxy;

// The module is active from the grab until a quarter of a second after the release. A death does not end a
// climb; a revive does.
class WallClimbController final : public ModuleController {
public:
    // A hand or a foot, and the point on the wall that it reaches for while the runner hangs.
    struct AnimatorIKPack {
        IKGoal Bone = IKGoal::LeftFoot;
        Ref<SceneObject> Transform;  // an empty one is left alone
    };

    // `grabPos` is the world position of the hold, where the runner's feet go. With no limb targets the
    // runner hangs as its animation poses it. Every call grabs at once: a climb under way is neither stopped
    // nor refused, and runs on beside the new one.
    void OnWallClimb(Vec3 grabPos, bool autoJump, float jumpForce, std::vector<AnimatorIKPack> animatorIKs);
    void OnRevive() override;

    void Describe(FieldTable& table) override;

    // Hanging on the hold until a tap lets go.
    bool WaitingOnWall = false;

private:
    void OnStart() override;
    void OnInput() override;

    Routine ClimbRoutine(Vec3 grabPos, bool autoJump, float jumpForce,
                         std::vector<AnimatorIKPack> animatorIKs);
    Routine Approach(Vec3 grabPos);
    void Grab(const std::vector<AnimatorIKPack>& animatorIKs);
    Routine Hang(Vec3 grabPos);
    void Release(Vec3 grabPos, bool autoJump, float jumpForce);
    Routine ReachRoutine(Ref<OnAnimatorIKProxy> relay, std::vector<AnimatorIKPack> animatorIKs);
    // The model leads the body to the hold across the wall, but keeps its own height.
    void DrawModelTowards(Vec3 grabPos, float rate);
    SceneObject& Model() const;

    Ref<JumpController> jumpController;
    RoutineHandle ikRoutine;  // the limbs reaching for their targets
    bool isClimbing = false;
};

}  // namespace game
