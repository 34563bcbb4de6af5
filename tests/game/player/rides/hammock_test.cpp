// The hammock rides, the swing and the row of rocking hammocks, with their set pieces.
#include "game/player/modules/hammock_controller.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/ai/dog_scene.h"
#include "game/player/rides/ride_scene_test.h"

namespace game {
namespace {

using testing::HasSubstr;

// The runner template's.
constexpr float kAirJumpSpeed = 7.6f;  // metres per second: jumpForce times wallJumpForce
constexpr float kSwingSpeed = 50;      // degrees per second

// A swing whose seat rests 0.62 above the street at x = 4, and a row of hammocks from x = 4.
constexpr const char* kSwing = "- {use: hammock, name: Swing, at: [4, 0, 0]}\n";
constexpr const char* kPlatform = "- {use: hammock-platform, name: Platform, at: [4, 0, 0]}\n";

class HammockTest : public RideSceneTest {
protected:
    FieldTable Module() const { return FieldTable(*runner->Get<HammockController>()); }
    bool Shows(std::string_view field) const {
        return std::get<std::string>(*Module().Show(field)) == "True";
    }
    bool Swinging() const { return Shows("isSwinging"); }
    bool OnPlatform() const { return Shows("hammockPlatform"); }
    std::string Pose() const { return std::string(player->Animator()->StateName()); }
    // The runner is put on a rocking hammock at each physics step, and the hammock rocks on in the frame.
    static constexpr float kFrameLag = 0.03f;  // metres

    // Degrees from rest, positive while the seat is ahead of its ring.
    float SwingAngle(std::string_view swing = "Swing") {
        const SceneObject& hammock = Find(Text(swing, "/Hammock"));
        const float angle = AngleBetween(hammock.LocalRotation(), Quat{});
        return Find(Text(swing, "/Hammock/Sit")).Position().x < hammock.Position().x ? -angle : angle;
    }
    Vec3 Seat(std::string_view swing = "Swing") { return Find(Text(swing, "/Hammock/Sit")).Position(); }
    Vec3 Stop(int hammock) { return Find(Text("Platform/Hammock", hammock, "/Sit")).Position(); }

    [[nodiscard]] bool RunUntilNear(const std::function<Vec3()>& point, float distance, double seconds = 3) {
        return RunUntil([&] { return Distance(Position(), point()) < distance; }, seconds);
    }
    // Waits until the next rocking hammock is in reach, and taps; true once the hop has landed.
    [[nodiscard]] bool HopOnto(int next) {
        const int hops = TimesLogged("Move time : ");
        if (!RunUntilNear([&] { return Stop(next); }, 2.3f)) return false;
        Tap();
        return RunUntil([&] { return TimesLogged("Move time : ") > hops; });
    }
    // The last stop of the row is the seat of the swing beyond it, which takes the runner over once it lands.
    [[nodiscard]] bool HopIntoTheSwing() {
        if (!RunUntilNear([&] { return Seat("Platform/Swing"); }, 2.3f)) return false;
        Tap();
        return RunUntil([&] { return Swinging(); }) &&
               RunUntilNear([&] { return Seat("Platform/Swing"); }, 0.2f);
    }
};

TEST_F(HammockTest, TheSwingSeatsTheRunnerSwingsPastFortyDegreesEachWayAndATapJumpsItOff) {
    StartOnStreet(kSwing, "Player: {acceleration: 0}");
    ASSERT_TRUE(RunUntil([&] { return Swinging(); }, 3));
    EXPECT_TRUE(player->IsBusy && player->HasActiveModule && player->CanKick);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_EQ(body->CollisionDetection(), Detection::Discrete);
    ASSERT_TRUE(RunUntilNear([&] { return Seat(); }, 0.18f, 1));
    RunSteps(2);

    // Seated, it rides along up to 0.175 behind the seat and turned with it; each end sets "End", which
    // switches the pose while the swing is beyond 40 degrees.
    float least = 0, most = 0;
    std::vector<std::pair<std::string, float>> poses;  // each pose, and the angle at which it began
    for (int step = 0; step < 300; ++step) {
        RunSteps(1);
        ASSERT_LE(Distance(Position(), Seat()), 0.176f);
        ASSERT_THAT(runner->Forward(), IsNear(Find("Swing/Hammock/Sit").Forward()));
        least = std::min(least, SwingAngle());
        most = std::max(most, SwingAngle());
        if (poses.empty() || poses.back().first != Pose()) poses.emplace_back(Pose(), SwingAngle());
    }
    EXPECT_NEAR(most, 51, 1.5f);
    EXPECT_NEAR(least, -51, 1.5f);
    ASSERT_GE(poses.size(), 4u);
    for (size_t i = 0; i < poses.size(); ++i) {
        const bool tucked = i % 2 == 1;
        EXPECT_EQ(poses[i].first, tucked ? "HammockTuck" : "HammockSit") << i;
        if (i > 0) {
            EXPECT_GT(tucked ? poses[i].second : -poses[i].second, 40) << i;
        }
    }

    Tap();
    EXPECT_FALSE(Swinging());
    EXPECT_FALSE(player->IsBusy || player->HasActiveModule || player->CanKick);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_EQ(body->CollisionDetection(), Detection::Continuous);
    EXPECT_THAT(runner->Forward(), IsNear(kRight));
    EXPECT_TRUE(jumps->isJumped());
    EXPECT_NEAR(Velocity().y, kAirJumpSpeed, 1e-3f);
    RunSeconds(0.3);
    EXPECT_NEAR(SwingAngle(), 0, 1e-3f);
    ASSERT_TRUE(RunUntilLanded());
    EXPECT_TRUE(RunPast(10, 3));
}

TEST_F(HammockTest, ATapWhileTheRunnerIsDrawnIntoTheSeatJumpsItOffAtOnce) {
    StartOnStreet(kSwing);
    ASSERT_TRUE(RunUntil([&] { return Swinging(); }, 3));
    ASSERT_GT(Distance(Position(), Seat()), 0.3f);
    Tap();
    EXPECT_FALSE(Swinging() || player->IsBusy || body->IsKinematic());
    EXPECT_TRUE(jumps->isJumped());
    EXPECT_NEAR(Velocity().y, kAirJumpSpeed, 1e-3f);
    RunSeconds(0.5);
    EXPECT_NEAR(SwingAngle(), 0, 1e-3f);
    ASSERT_TRUE(RunUntilLanded());
    EXPECT_TRUE(RunPast(8, 3));
}

TEST_F(HammockTest, WithoutAccelerationTheSwingTurnsOneWayForeverAndEndsOnlyOnce) {
    StartOnStreet(kSwing, "HammockController: {swingAcceleration: 0}");
    ASSERT_TRUE(RunUntil([&] { return Swinging(); }, 3));
    std::vector<std::string> poses;
    const auto run = [&](int steps) {
        for (int step = 0; step < steps; ++step) {
            RunSteps(1);
            if (poses.empty() || poses.back() != Pose()) poses.push_back(Pose());
        }
    };
    run(15);
    const Quat before = Find("Swing/Hammock").LocalRotation();
    run(50);
    EXPECT_NEAR(AngleBetween(before, Find("Swing/Hammock").LocalRotation()),
                kSwingSpeed * 50 * kNormalStepTime, 0.05f);
    run(400);
    EXPECT_THAT(poses, testing::ElementsAre("HammockSit", "HammockTuck"));
}

TEST_F(HammockTest, ADogThatReachesTheSwingingRunnerIsKickedAway) {
    StartOnStreet(Text(kPaths, kSwing, PlainDog("Rex", {5.3f, 0, 0}, kIdleMachine)));
    ASSERT_TRUE(RunUntil([&] { return Swinging(); }, 3));
    ASSERT_TRUE(RunUntil([&] { return Find<StateMachine>("Rex").ActiveStateName() == "Kicked"; }, 3));
    EXPECT_FALSE(player->IsDead);
    EXPECT_TRUE(Swinging());
}

TEST_F(HammockTest, TheRowRocksEachHammockAgainstItsNeighboursFromTheStart) {
    StartOnStreet("- {use: hammock-platform, name: Platform, at: [40, 0, 0]}\n");
    // 2.23 below the ring, 15 degrees either way.
    const float reach = 2.23f * std::sin(15 * kPi / 180);
    EXPECT_NEAR(Stop(0).x - 40, -reach, 0.03f);
    float most = 0;
    for (int frame = 0; frame < 144; ++frame) {
        const float swing = Stop(0).x - 40;
        EXPECT_NEAR(Stop(1).x - 42.5f, -swing, 1e-4f);
        EXPECT_NEAR(Stop(2).x - 45, swing, 1e-4f);
        most = std::max(most, swing);
        RunFrames(1);
    }
    EXPECT_NEAR(most, reach, 0.01f);
}

TEST_F(HammockTest, EachTapHopsTheRunnerOnOnlyWhileTheNextHammockIsNearerThanTwoAndAHalf) {
    StartOnStreet(kPlatform, "Player: {acceleration: 0}");
    ASSERT_TRUE(RunUntil([&] { return OnPlatform(); }, 3));
    EXPECT_TRUE(player->IsBusy && body->IsKinematic());
    EXPECT_FALSE(player->CanKick);
    ASSERT_TRUE(RunUntilNear([&] { return Stop(0); }, kFrameLag, 1));
    for (int step = 0; step < 25; ++step) {
        RunSteps(1);
        ASSERT_THAT(Position(), IsNear(Stop(0), kFrameLag));
        ASSERT_THAT(runner->Forward(), IsNear(Find("Platform/Hammock0/Sit").Forward(), 0.02f));
    }

    // Out of reach: the tap is measured, and that is all.
    ASSERT_TRUE(RunUntil([&] { return Distance(Position(), Stop(1)) > 2.6f; }, 3));
    Tap();
    RunSteps(2);
    EXPECT_EQ(TimesLogged(" distance : "), 1);
    EXPECT_FALSE(Shows("hasInput"));
    EXPECT_THAT(Position(), IsNear(Stop(0), kFrameLag));

    // In reach: a hop, which drops the taps that come while it lasts.
    for (const int next : {1, 2}) {
        SCOPED_TRACE(Text("onto hammock ", next));
        ASSERT_TRUE(RunUntilNear([&] { return Stop(next); }, 2.3f));
        Tap();
        RunSteps(3);
        EXPECT_EQ(Pose(), "Jump");
        Tap();
        ASSERT_TRUE(RunUntil([&] { return TimesLogged("Move time : ") == next; }));
        EXPECT_THAT(Position(), IsNear(Stop(next), 0.05f + kFrameLag));
        EXPECT_FALSE(Shows("hasInput"));
        RunSteps(2);
        EXPECT_THAT(Position(), IsNear(Stop(next), kFrameLag));
    }
    EXPECT_EQ(TimesLogged(" distance : "), 3);

    // The last stop is the swing's seat: the swing takes the runner over, and hands it back.
    ASSERT_TRUE(HopIntoTheSwing());
    EXPECT_TRUE(player->CanKick);
    RunSeconds(0.5);
    EXPECT_GT(std::abs(SwingAngle("Platform/Swing")), 10);
    Tap();
    EXPECT_FALSE(player->IsBusy || body->IsKinematic());
    ASSERT_TRUE(RunUntilLanded());
    EXPECT_TRUE(RunPast(16, 3));
}

TEST_F(HammockTest, OnTheLastHammockATapOnlyVibratesAndTheRunnerStaysThere) {
    StartOnStreet(
        "- {use: hammock-platform, name: Platform, at: [4, 0, 0], set: "
        "{Entry.HammockPlatformTrigger.hammockSitPoints: "
        "[Hammock0/Sit, Hammock1/Sit]}}\n");
    ASSERT_TRUE(RunUntilNear([&] { return Stop(0); }, kFrameLag));
    ASSERT_TRUE(HopOnto(1));
    Tap();
    RunSteps(2);
    EXPECT_EQ(TimesLogged(" distance : "), 1);
    EXPECT_FALSE(Shows("hasInput"));
    RunSeconds(3);
    EXPECT_THAT(Position(), IsNear(Stop(1), kFrameLag));
    EXPECT_TRUE(player->IsBusy && OnPlatform());
}

TEST_F(HammockTest, ARowWithoutStopsIsRefused) {
    EXPECT_THAT(
        Refusal("- {use: hammock-platform, set: {Entry.HammockPlatformTrigger.hammockSitPoints: []}}\n"),
        HasSubstr("at least one sit point"));
}

// The row never listens for revives: a zone that fires once is spent for good.
TEST_F(HammockTest, ARowWhoseZoneFiresOnceStaysSpentAfterARevive) {
    for (const bool once : {false, true}) {
        SCOPED_TRACE(Text("triggerOnce ", once));
        NewWorld();
        StartOnStreet(Text("- {use: hammock-platform, name: Platform, at: [4, 0, 0], set: ",
                           "{Entry.HammockPlatformTrigger.triggerOnce: ", once ? "true" : "false", "}}\n"));
        ASSERT_TRUE(RunUntil([&] { return OnPlatform(); }, 3));
        ReviveAt({});
        EXPECT_FALSE(OnPlatform() || player->IsBusy);
        EXPECT_EQ(RunUntil([&] { return OnPlatform(); }, 2), !once);
    }
}

}  // namespace
}  // namespace game
