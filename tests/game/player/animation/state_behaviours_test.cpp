/*
 * Puts three state behaviours on Act, one per test, and checks what they do on entry, during the
 * state and after it. AddForce is read from the velocity of a rigid body, CheckFlightTime from
 * animator parameters, and RootMotionPerState from the model's position, turn and root motion
 * flag. Apart from one refusal at loading, a test loads the model, enters Act, lets time pass and
 * reads the result, in most cases after leaving Act again.
 */
#include "game/player/animation/state_behaviours.h"

#include "engine/physics/rigid_body.h"
#include "game/player/animation/state_behaviour_test.h"

namespace game {
namespace {

using AddForceTest = StateBehaviourTest;
using CheckFlightTimeTest = StateBehaviourTest;
using RootMotionPerStateTest = StateBehaviourTest;

constexpr float kStepTime = 0.02f;  // seconds

// A push of 50 lasts one step: 1 m/s on a body of 1 kg. The push of each frame is scaled by its time, so that
// a second of the state gives the same at any frame rate.
TEST_F(AddForceTest, PushesOnEntryInEachFrameAndOnLeavingTheBodyOfTheModelOrOfItsParent) {
    struct Case {
        const char* name;
        int framesPerSecond;
        ModelScene model;
        bool parentHasRigidbody;
    };
    const char* const body = "RigidBody: {mass: 1, useGravity: false}, SphereCollider: {radius: 0.2}";
    const Case cases[] = {
        {"on the model", 60, {.extras = body}, false},
        {"on the parent", 30, {.parent = body}, true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        NewWorld();
        framesPerSecond = one.framesPerSecond;
        LoadModel(Text("{AddForce: {ParentHasRigidbody: ", one.parentHasRigidbody ? "true" : "false",
                       ", OnEnter: true, OnEnterForce: [50, 0, 0], OnUpdate: true, OnUpdateForce: [0, 0, 1],"
                       " OnExit: true, OnExitForce: [0, 50, 0]}}"),
                  one.model);
        // Finds the body on the model itself or on its parent Body, so both cases read the same
        // way.
        const RigidBody& rigidBody = *Find("Model").GetAbove<RigidBody>();

        EnterAct();
        RunSeconds(1);
        EXPECT_NEAR(rigidBody.Velocity().x, 50 * kStepTime, 1e-3f);
        // Either rate gives 1.2 m/s: 60 frames of push 1, or 30 frames of push 2, at 0.02 s a
        // push. The tolerance covers one frame's push, 0.02 or 0.04.
        EXPECT_NEAR(rigidBody.Velocity().z, 60 * kStepTime, 0.05f);
        EXPECT_EQ(rigidBody.Velocity().y, 0);

        LeaveAct();
        const float pushedWhileInState = rigidBody.Velocity().z;
        RunSeconds(0.5);
        EXPECT_NEAR(rigidBody.Velocity().y, 50 * kStepTime, 1e-3f);
        EXPECT_NEAR(rigidBody.Velocity().z, pushedWhileInState, 0.05f);
        EXPECT_NEAR(rigidBody.Velocity().x, 50 * kStepTime, 1e-3f);
    }
}

TEST_F(CheckFlightTimeTest, ALongRollLandsAsAWallJumpUnlessItBeganAsOne) {
    struct Case {
        const char* name;
        bool wallJumpedOnEntry;
        const char* wallJumpedAfterAWhile;
        double rollTimeTresholdAfterAWhile;
    };
    const Case cases[] = {
        {"a plain roll", false, "True", 0.75},
        {"a roll after a wall jump", true, "False", 0.3},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        NewWorld();
        LoadModel("{CheckFlightTime: {}}", {.parameters = "WallJumped: bool, RollTimeTreshold: 0.3"});
        // Set before entry because the behaviour goes by the value it finds there. It is cleared
        // just after, so a later True has to come from the behaviour.
        animator->SetBool("WallJumped", one.wallJumpedOnEntry);
        EnterAct();
        animator->SetBool("WallJumped", false);

        RunSeconds(0.25);
        EXPECT_EQ(Parameter("WallJumped"), Shown("False"));
        // Takes the time in Act from 0.25 s to 0.35 s, past the initial RollTimeTreshold of 0.3.
        RunSeconds(0.1);
        EXPECT_EQ(Parameter("WallJumped"), Shown(one.wallJumpedAfterAWhile));
        EXPECT_NEAR(std::get<double>(Parameter("RollTimeTreshold")), one.rollTimeTresholdAfterAWhile, 1e-6);
    }
}

TEST_F(CheckFlightTimeTest, AControllerWithoutItsParametersIsRefused) {
    EXPECT_THAT(Refusal(SceneOf("{CheckFlightTime: {}}", {.parameters = "WallJumped: bool"})),
                testing::HasSubstr("RollTimeTreshold"));
}

// Act walks the model 2 m along its forward, which faces +x.
TEST_F(RootMotionPerStateTest, MovesTheModelOnlyInItsStateAndPutsItBackAsAsked) {
    struct Case {
        const char* fields;
        Vec3 justAfterLeaving;
        Vec3 atLast;
        bool turnedBack;
    };
    // The model enters at x = 1 and the clip takes it to 3. The default reset returns it to where
    // it entered, ResetToZero to local zero; both also clear the turn of 90 degrees it was loaded
    // with, rather than restore it.
    const Case cases[] = {
        {"{}", {1, 0, 0}, {1, 0, 0}, true},
        {"{ResetToZero: true}", {0, 0, 0}, {0, 0, 0}, true},
        {"{ResetOnExit: false}", {3, 0, 0}, {3, 0, 0}, false},
        {"{SmoothReset: true, SmoothTime: 0.5}", {3, 0, 0}, {1, 0, 0}, true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.fields);
        NewWorld();
        LoadModel(Text("{RootMotionPerState: ", one.fields, "}"),
                  {.act = "length: 1, motion: {0: [0, 0, 0], 1: [0, 0, 2]}",
                   .extras = "at: [1, 0, 0], turn: [0, 90, 0]"});
        SceneObject& model = Find("Model");
        EXPECT_FALSE(animator->RootMotion());

        EnterAct();
        EXPECT_TRUE(animator->RootMotion());
        RunSeconds(1.5);
        EXPECT_THAT(model.LocalPosition(), IsNear({3, 0, 0}));

        LeaveAct();
        EXPECT_FALSE(animator->RootMotion());
        // The margin of 0.2 allows for the first frame of a smooth reset, which may already have
        // moved the model a little from 3.
        EXPECT_THAT(model.LocalPosition(), IsNear(one.justAfterLeaving, 0.2f));
        EXPECT_THAT(model.Forward(), IsNear(one.turnedBack ? kForward : kRight));
        RunSeconds(0.6);
        EXPECT_THAT(model.LocalPosition(), IsNear(one.atLast));
    }
}

TEST_F(RootMotionPerStateTest, ReenteredDuringASmoothResetSnapsTheModelToLocalZero) {
    LoadModel("{RootMotionPerState: {SmoothReset: true, SmoothTime: 1}}",
              {.act = "length: 1, motion: {0: [0, 0, 0], 1: [0, 0, 2]}", .extras = "at: [1, 0, 0]"});
    SceneObject& model = Find("Model");
    EnterAct();
    RunSeconds(1.5);
    LeaveAct();
    RunSeconds(0.3);
    // The reset must still be under way here, or the re-entry would not interrupt anything.
    ASSERT_GT(model.LocalPosition().z, 0.5f);

    EnterAct();
    EXPECT_EQ(model.LocalPosition(), Vec3{});
    RunSeconds(1.2);
    // x stays 0: the interrupted reset no longer pulls the model toward its old target at x = 1.
    EXPECT_THAT(model.LocalPosition(), IsNear({0, 0, 2}));
}

}  // namespace
}  // namespace game
