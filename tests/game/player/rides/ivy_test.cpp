// The vine swing, with its set piece.
#include "game/player/modules/ivy_controller.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/humanoid.h"
#include "game/level/triggers/ivy_triggers.h"
#include "game/player/rides/ride_scene_test.h"

namespace game {
namespace {

// The runner template's.
constexpr float kTopSpeed = 90;                        // degrees per second
constexpr float kSpeedChange = 200 * 0.02f;            // degrees per second, each step
constexpr float kLeapSpeed = 0.75f * 7.6f;             // metres per second upwards
constexpr float kReach = 40 + 90 * 90 / (2 * 200.0f);  // degrees: braked from the limit at full speed

// A vine at x = 6 whose root is 3.4 up, beyond the street's end at x = 4; the runner takes it at the zone, at
// the street's end, and lands on the street again from x = 12.
constexpr Vec3 kRoot{6, 3.4f, 0};
constexpr const char* kGap = R"(
- {use: checkpoint, name: Start}
- {use: ground, from: -20, to: 4}
- {use: ground, from: 12, to: 60})";

class IvyTest : public RideSceneTest {
protected:
    // The vine's own settings, as in "reach: 5, slide: true".
    void Start(const std::string& vine = "", const std::string& more = "") {
        NewWorld();
        StartCourse(Text(kGap, "\n- {use: ivy, name: Vine, at: [6, 0, 0], ", vine, "}\n", more));
        grabPiece = Find("Vine/CatchPoint");
    }

    bool UsingIvy() const { return std::get<std::string>(*FieldTable(*player).Show("UsingIvy")) == "True"; }
    Ref<SceneObject> LeftHand() const { return player->Animator()->Bone(HumanoidBone::LeftHand); }
    bool InThePaw() const { return grabPiece->Parent() == LeftHand(); }

    // Degrees from straight below the root, positive ahead of it.
    float Angle(Vec3 root = kRoot) const {
        const Vec3 offset = Position() - root;
        return Degrees(std::atan2(offset.x, -offset.y));
    }

    [[nodiscard]] bool RunUntilInThePaw() {
        return RunUntil([&] { return UsingIvy(); }, 3) && RunUntil([&] { return InThePaw(); }, 1);
    }

    Ref<SceneObject> grabPiece;
};

// The speed changes by the acceleration at each step, and only turns back beyond 40 degrees: so the runner
// speeds through the bottom, is braked beyond the limit ahead, and swings to about 60 degrees each way.
TEST_F(IvyTest, TheRunnerSwingsAboutTheRootFacingAlongTheSwingAndIsTurnedBackOnlyBeyondFortyDegrees) {
    Start();
    ASSERT_TRUE(RunUntilInThePaw());
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FALSE(jumps->isJumped());
    EXPECT_TRUE(IsSet("Ivy"));
    EXPECT_FALSE(Find("Vine/Blossom").IsActive());
    EXPECT_TRUE(grabPiece->IsActive());
    EXPECT_EQ(TimesLogged("MovingDown"), 0) << "the paw is low enough at once";
    const float length = Distance(Position(), kRoot);

    // Each step, the angle before it and the speed of its turn.
    std::vector<std::pair<float, float>> steps;
    for (int step = 0; step < 300; ++step) {
        const float before = Angle();
        RunSteps(1);
        ASSERT_NEAR(Distance(Position(), kRoot), length, 1e-3f) << step;
        const Vec3 up = Normalized(kRoot - Position());
        ASSERT_THAT(runner->Rotation() * kUp, IsNear(up)) << step;
        ASSERT_NEAR(Dot(runner->Forward(), up), 0, 1e-3f) << step;
        ASSERT_GT(runner->Forward().x, 0) << step;
        steps.emplace_back(before, (Angle() - before) / kNormalStepTime);
    }

    // A step's speed is the last one's changed by the push that the last one found; the push turns only where
    // the last step began beyond the limit.
    const auto clamped = [](float speed) { return std::abs(speed) > kTopSpeed - 0.5f; };
    for (size_t i = 2; i < steps.size(); ++i) {
        const float speed = steps[i].second, last = steps[i - 1].second, lastButOne = steps[i - 2].second;
        ASSERT_LE(std::abs(speed), kTopSpeed + 0.5f) << i;
        if (clamped(speed) || clamped(last) || clamped(lastButOne)) continue;
        ASSERT_NEAR(std::abs(speed - last), kSpeedChange, 0.05f) << i;
        const bool turned = (speed - last) * (last - lastButOne) < 0;
        ASSERT_TRUE(!turned || std::abs(steps[i - 1].first) > 40) << i;
    }
    const auto [least, most] = std::ranges::minmax(steps | std::views::keys);
    EXPECT_NEAR(most, kReach, 2.5f);
    EXPECT_NEAR(least, -kReach, 2.5f);
    EXPECT_GT(TimesLogged("break"), 0);
    EXPECT_TRUE(UsingIvy()) << "the swing goes on until a tap";
}

// The paw lets go at the front of the swing: the runner falls for a tenth of a second, leaps straight up,
// turns to face +x within a quarter of a second, and runs on once it lands.
TEST_F(IvyTest, ATapLetsGoOfTheVineWithALeapAndTheVineKeepsItsEndWhereItWasLetGo) {
    Start();
    ASSERT_TRUE(RunUntilInThePaw());
    RunSeconds(0.3);
    EXPECT_THAT(grabPiece->LocalPosition(), IsNear({}));
    ASSERT_TRUE(RunUntil([&] { return Angle() > 45; }, 3));
    const Vec3 letGo = grabPiece->Position();

    Tap();
    EXPECT_FALSE(UsingIvy());
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_TRUE(body->UsesGravity());
    EXPECT_TRUE(jumps->isJumped());
    EXPECT_FALSE(IsSet("Ivy"));
    EXPECT_NEAR(Velocity().x, 0, 1e-3f);
    EXPECT_FALSE(grabPiece->IsActive());
    EXPECT_FALSE(grabPiece->Parent());
    EXPECT_THAT(grabPiece->Position(), IsNear(letGo, 0.2f));
    EXPECT_EQ(TimesLogged("IvyEndLook"), 1);
    EXPECT_NEAR(player->lookTimer, 0.3f, 0.03f);

    ASSERT_TRUE(RunUntil([&] { return Velocity().y > 1; }, 0.2));
    EXPECT_NEAR(Velocity().y, kLeapSpeed, 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return TimesLogged("looked") == 1; }, 0.3));
    EXPECT_THAT(runner->Forward(), IsNear(kRight));
    ASSERT_TRUE(RunUntilLanded(3));
    EXPECT_GT(Position().x, 12);
    EXPECT_TRUE(RunPast(Position().x + 2, 1));
    EXPECT_NEAR(Position().y, 0, 0.01f);
    EXPECT_FALSE(Find("Vine/Blossom").IsActive()) << "until a revive";
}

TEST_F(IvyTest, WithMoveToEndPointTheRunnerSlidesDownTheVineAtFiveMetresASecondUntilItIsAsFarAsTheEndPoint) {
    Start("reach: 5, slide: true");
    ASSERT_TRUE(RunUntilInThePaw());
    float distance = Distance(Position(), kRoot);
    ASSERT_LT(distance, 4.5f);
    while (distance < 5) {
        RunSteps(1);
        const float now = Distance(Position(), kRoot);
        ASSERT_NEAR(now - distance, 5 * kNormalStepTime, 1e-3f);
        distance = now;
    }
    EXPECT_LT(distance, 5 + 5 * kNormalStepTime);
    RunSeconds(2);
    EXPECT_NEAR(Distance(Position(), kRoot), distance, 1e-3f);
}

// The drop moves the body half a metre a step, until the left paw is 1.25 below the root.
TEST_F(IvyTest, ARunnerWhosePawIsTooCloseToTheRootDropsFirstAndOneLowEnoughGrabsAtOnce) {
    const struct {
        float height;  // of the root above the street
        bool drops;
    } cases[] = {{1.6f, true}, {0, true}, {2.6f, false}};
    for (const auto& [height, drops] : cases) {
        SCOPED_TRACE(Text("root ", height, " up"));
        Start(Text("height: ", height));
        ASSERT_TRUE(RunUntilInThePaw());
        const int moves = TimesLogged("MovingDown");
        EXPECT_EQ(moves > 0, drops);
        EXPECT_NEAR(Position().y, -0.5f * static_cast<float>(moves), 0.15f);
        // The paw hangs 0.4 to 1.4 above the feet, whatever the pose.
        EXPECT_GE(static_cast<float>(moves), (0.4f + 1.25f - height) / 0.5f);
        EXPECT_LT(static_cast<float>(moves), (1.4f + 1.25f - height) / 0.5f + 1);
    }
}

TEST_F(IvyTest, ATapDuringTheDropLetsGoAndLeavesTheGrabPieceWhereItIs) {
    Start("height: 0");
    ASSERT_TRUE(RunUntil([&] { return UsingIvy(); }, 3));
    ASSERT_FALSE(InThePaw());
    const Vec3 resting = grabPiece->Position();
    Tap();
    EXPECT_FALSE(UsingIvy() || body->IsKinematic());
    EXPECT_FALSE(grabPiece->IsActive());
    EXPECT_FALSE(grabPiece->Parent());
    const int moves = TimesLogged("MovingDown");
    RunSeconds(0.5);
    EXPECT_EQ(TimesLogged("MovingDown"), moves) << "the drop is over";
    EXPECT_THAT(grabPiece->Position(), IsNear(resting));
}

// A second vine hangs where the runner swings through its zone. Its swing starts over with the drop, about
// its own root; the first vine's end is let go, not carried on in the paw.
TEST_F(IvyTest, ASecondVineTakesTheSwingingRunnerOverAndTheFirstVineKeepsItsEnd) {
    Start("", "- {use: ivy, name: Next, at: [10, 0, 0], height: 1.8, length: 1.6}\n");
    const Ref<SceneObject> next = Find("Next/CatchPoint");
    ASSERT_TRUE(RunUntil([&] { return next->Parent() == LeftHand(); }, 4));
    EXPECT_GT(TimesLogged("MovingDown"), 0);
    EXPECT_FALSE(grabPiece->IsActive() || grabPiece->Parent());
    EXPECT_FALSE(Find("Next/Blossom").IsActive());
    const Vec3 root = Find("Next/Root").Position();
    const float length = Distance(Position(), root);
    RunSeconds(1);
    EXPECT_NEAR(Distance(Position(), root), length, 1e-3f);

    // A revive puts both vines back; the first can be taken again.
    ReviveAt({});
    EXPECT_TRUE(next->IsActive());
    EXPECT_FALSE(next->Parent());
    EXPECT_THAT(next->Position(), IsNear({10, 0.2f, 0}));
    EXPECT_THAT(grabPiece->Position(), IsNear({6, 0.8f, 0}));
    grabPiece->SetActive(true);  // as the level's ReviveManager does
    ASSERT_TRUE(RunUntilInThePaw());
    EXPECT_NEAR(Distance(Position(), kRoot), 4, 0.1f);
}

// Let go and taken again within the quarter of a second of the turn to +x: the old turn is killed, and does
// not turn the swinging runner.
TEST_F(IvyTest, AVineTakenWhileTheRunnerStillTurnsAfterLettingGoKillsTheTurn) {
    Start();
    ASSERT_TRUE(RunUntilInThePaw());
    RunSeconds(0.5);
    Tap();
    RunSteps(2);
    player->OnIvy(Find("Vine/Root"), grabPiece, Find("Vine/End"), false);
    EXPECT_EQ(TimesLogged("Sequence was active"), 1);
    RunSeconds(0.5);
    EXPECT_EQ(TimesLogged("looked"), 0);
    EXPECT_TRUE(UsingIvy());
    EXPECT_GT(Dot(runner->Rotation() * kUp, Normalized(kRoot - Position())), 0.999f);
}

TEST_F(IvyTest, ADeadRunnerIsNotGivenTheVineThoughItsBlossomGoes) {
    Start();
    ASSERT_TRUE(RunPast(1));
    ASSERT_TRUE(player->OnDead(Position() + kRight));
    Find<IvyTrigger>("Vine/Entry").OnTrigger(*runner);
    EXPECT_FALSE(UsingIvy());
    EXPECT_FALSE(IsSet("Ivy"));
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_EQ(grabPiece->Parent(), Ref<SceneObject>(Find("Vine")));
    EXPECT_FALSE(Find("Vine/Blossom").IsActive());
}

// A revive replaces the runner's model, paw and all: the grab piece in the paw is let go first, and the same
// vine can be taken again, however soon the revive came.
TEST_F(IvyTest, AReviveWhileSwingingKeepsTheVinesEndAndTheSameVineCanBeTakenAgain) {
    const struct {
        const char* moment;
        double after;  // seconds in the paw
    } moments[] = {{"while the end glides into the paw", 0.1}, {"swinging", 1}};
    for (const auto& [moment, after] : moments) {
        SCOPED_TRACE(moment);
        Start();
        ASSERT_TRUE(RunUntilInThePaw());
        RunSeconds(after);
        ReviveAt({});
        const auto putBack = [&] {
            ASSERT_TRUE(grabPiece);
            EXPECT_FALSE(grabPiece->Parent());
            EXPECT_TRUE(grabPiece->IsActive());
            EXPECT_THAT(grabPiece->Position(), IsNear({6, 0.8f, 0}));
            EXPECT_TRUE(Find("Vine/Blossom").IsActive());
        };
        putBack();
        EXPECT_FALSE(UsingIvy() || IsSet("Ivy"));
        ExpectFree();
        putBack();

        ASSERT_TRUE(RunUntilInThePaw());
        EXPECT_FALSE(Find("Vine/Blossom").IsActive());
        RunSeconds(0.5);
        EXPECT_THAT(grabPiece->LocalPosition(), IsNear({}));
        ASSERT_TRUE(RunUntil([&] { return Angle() > 45; }, 3));
        Tap();
        ASSERT_TRUE(RunUntilLanded(3));
        EXPECT_GT(Position().x, 12);
    }
}

}  // namespace
}  // namespace game
