// Lets the modules place the model's hands and feet: the goals that they queue are applied in the next IK
// pass of the model's animator, and hold for that frame.
#pragma once

#include <queue>
#include <utility>

#include "engine/animation/animator.h"
#include "game/prelude.h"

namespace game {

class OnAnimatorIKProxy final : public Component {
public:
    // A later goal for the same hand or foot wins.
    void PlaceIK(IKGoal humanBone, Vec3 position);

private:
    void OnWake() override;
    void OnAnimatorIK();

    std::queue<std::pair<IKGoal, Vec3>> placementQueue;
    bool hasInput = false;
    Ref<engine::Animator> animator;
};

}  // namespace game
