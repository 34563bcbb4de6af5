#include "game/player/animation/on_animator_ik_proxy.h"

namespace game {

void OnAnimatorIKProxy::OnWake() {
    animator = Sibling<engine::Animator>();
    animator->OnIKPass.Add(this, &OnAnimatorIKProxy::OnAnimatorIK);
}

void OnAnimatorIKProxy::PlaceIK(IKGoal humanBone, Vec3 position) {
    hasInput = true;
    placementQueue.emplace(humanBone, position);
}

// Goals that nothing queued keep the weights that the animator gave them.
void OnAnimatorIKProxy::OnAnimatorIK() {
    if (!hasInput) return;
    for (; !placementQueue.empty(); placementQueue.pop()) {
        const auto [goal, position] = placementQueue.front();
        animator->SetIKWeight(goal, 1);
        animator->SetIKPosition(goal, position);
    }
    hasInput = false;
}

}  // namespace game
