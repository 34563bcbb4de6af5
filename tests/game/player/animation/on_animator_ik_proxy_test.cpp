/*
 * Hangs two bare arms on a model, queues hand goals with PlaceIK and runs single frames, each of
 * which makes one IK pass. The hands' world positions then show which goals the pass used, and a
 * hand without a goal is back where its arm hangs.
 */
#include "game/player/animation/on_animator_ik_proxy.h"

#include "game/player/animation/state_behaviour_test.h"

namespace game {
namespace {

using OnAnimatorIKProxyTest = StateBehaviourTest;

// Two arms hang from shoulders 1.5 m up, each 0.6 m long.
constexpr const char* kArms =
    "OnAnimatorIKProxy: {}, children: ["
    "{name: LeftUpperArm, at: [-0.3, 1.5, 0], children: [{name: LeftLowerArm, at: [0, -0.3, 0], "
    "children: [{name: LeftHand, at: [0, -0.3, 0]}]}]}, "
    "{name: RightUpperArm, at: [0.3, 1.5, 0], children: [{name: RightLowerArm, at: [0, -0.3, 0], "
    "children: [{name: RightHand, at: [0, -0.3, 0]}]}]}]";

TEST_F(OnAnimatorIKProxyTest, QueuedGoalsHoldForTheNextIKPassAndTheLastForEachHandWins) {
    LoadModel("", {.extras = kArms});
    OnAnimatorIKProxy& proxy = Find<OnAnimatorIKProxy>("Model");
    SceneObject& leftHand = Find("LeftHand");
    SceneObject& rightHand = Find("RightHand");

    // Both goals lie within the arm's 0.6 m, so the hand could reach either one; its position
    // tells which was kept.
    proxy.PlaceIK(IKGoal::LeftHand, {0, 1.5f, 0.5f});
    proxy.PlaceIK(IKGoal::LeftHand, {-0.3f, 1.2f, 0.3f});
    RunFrames(1);
    EXPECT_THAT(leftHand.Position(), IsNear({-0.3f, 1.2f, 0.3f}));
    EXPECT_THAT(animator->IKPosition(IKGoal::LeftHand), IsNear({-0.3f, 1.2f, 0.3f}));
    // No goal was queued for this hand, so it hangs at 1.5 - 0.3 - 0.3 = 0.9.
    EXPECT_THAT(rightHand.Position(), IsNear({0.3f, 0.9f, 0}));

    RunFrames(1);
    EXPECT_THAT(leftHand.Position(), IsNear({-0.3f, 0.9f, 0}));

    // Exactly 0.6 m in front of the shoulder, the arm's full length.
    proxy.PlaceIK(IKGoal::RightHand, {0.3f, 1.5f, 0.6f});
    RunFrames(1);
    EXPECT_THAT(rightHand.Position(), IsNear({0.3f, 1.5f, 0.6f}));
    EXPECT_THAT(leftHand.Position(), IsNear({-0.3f, 0.9f, 0}));
}

}  // namespace
}  // namespace game
