// Every ride, cut short by a death or a revive at each of its moments, gives the runner back free, and can
// then be taken again. Each ride is played in its own scene, scenes/ride-NAME.yaml, whose machine "Level"
// revives the runner at the checkpoint "Start" as a level does.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/level/trigger.h"
#include "game/level/triggers/tramboline_trigger.h"
#include "game/player/rides/ride_scene_test.h"

namespace game {
namespace {

// The rocking hammocks move on in the frame after the step that puts the runner on one.
constexpr float kHammockLag = 0.03f;  // metres
// The steps that a vertical run climbs before it drops off the face.
constexpr int kClimbSteps = 30;

class RidesTest : public RideSceneTest {
protected:
    using Condition = std::function<bool()>;

    // A row of the table. The moments are reached, and the ride taken again, with assertions: a row that
    // misses one fails.
    struct Ride {
        const char* scene;               // scenes/ride-NAME.yaml
        std::vector<const char*> props;  // the runner's children that only the ride shows
        std::vector<Moment> moments;
        // What a death does to the ride before the revive comes.
        std::function<void()> afterDeath = {};
        // What the revive puts back beyond the common checks. It holds at the revive, and still once the
        // runner has run off.
        std::function<void()> check = {};
        // From the revive on: the same ride taken again, and the way on beyond it.
        std::function<void()> again = {};
    };

    // Free, and the ride's props put away.
    void ExpectFree(const Ride& ride) {
        for (const char* prop : ride.props) EXPECT_FALSE(Find(Text("Runner/", prop)).IsActive()) << prop;
        if (ride.check) ride.check();
        RideSceneTest::ExpectFree();
        if (ride.check) ride.check();
    }

    // A field of one of the runner's components that shows "True".
    bool Shows(std::string_view type, std::string_view field) const {
        return std::get<std::string>(*FieldTable(*FindComponent(*runner, type)).Show(field)) == "True";
    }
    bool Near(Vec3 point, float distance) const { return Distance(Position(), point) < distance; }
    // A step on the way to a moment that acts, and is done.
    static Condition Then(std::function<void()> act) {
        return [act] { return act(), true; };
    }
    // A tap once the runner is past x.
    Condition TapPast(float x) {
        return [this, x] { return Position().x > x && (Tap(), true); };
    }

    // --- What the rows look at

    Vec3 HammockStop(int hammock) { return Find(Text("Platform/Hammock", hammock, "/Sit")).Position(); }
    Vec3 HammockSeat(std::string_view swing) { return Find(Text(swing, "/Hammock/Sit")).Position(); }
    // Degrees from rest, positive while the seat is ahead of its ring.
    float SwingAngle(std::string_view swing) {
        const SceneObject& hammock = Find(Text(swing, "/Hammock"));
        const float angle = AngleBetween(hammock.LocalRotation(), Quat{});
        return Find(Text(swing, "/Hammock/Sit")).Position().x < hammock.Position().x ? -angle : angle;
    }
};

TEST_F(RidesTest, ARideCutShortAtAnyMomentGivesTheRunnerBackFreeAndCanBeTakenAgain) {
    const auto active = [this](std::string_view path) { return Find(path).IsActive(); };
    const Condition tap = Then([this] { Tap(); });

    // The ball roll: the ball waits where it began, and takes the runner round from behind.
    const auto ballRiding = [this] { return IsActive("BallRollController"); };
    const auto ball = [this]() -> SceneObject& { return Find("BallRoll/Ball"); };
    const auto onUpperHalf = [=, this] {
        return ballRiding() && !ball().Get<RigidBody>()->IsKinematic() &&
               Position().y > ball().Position().y + 0.5f;
    };
    const Condition jumpOff = Then([this] { player->OnInput(), RunSeconds(0.2); });

    // The balloon, caught over the roof's edge.
    const auto ballooning = [this] { return IsActive("BalloonController"); };
    const auto balloons = [this]() -> SceneObject& { return Find("Balloons"); };

    // The hammocks: a swing, then a row of rocking hammocks with a second swing beyond it.
    const auto swinging = [this] { return Shows("HammockController", "isSwinging"); };
    const auto onPlatform = [this] { return Shows("HammockController", "hammockPlatform"); };
    const auto hopsLanded = [this](int hops) {
        return [this, hops] { return TimesLogged("Move time : ") == hops; };
    };
    const std::vector<Condition> onFirstHammock = {swinging, Then([this] { RunSeconds(0.5), Tap(); }),
                                                   onPlatform,
                                                   [this] { return Near(HammockStop(0), kHammockLag); }};
    const auto then = [](std::vector<Condition> path, const std::vector<Condition>& more) {
        path.insert(path.end(), more.begin(), more.end());
        return path;
    };

    // The lift: pulled onto it, held, and a tap near its top onto the ledge.
    const auto liftMoving = [this] { return Shows("HoldJumpController", "moving"); };

    // The rocking horse: on, seated, a tap to lean back, and flung over the hurdle.
    const auto seated = [this] { return Shows("HorseJumpController", "moved"); };
    const Condition leanBack = Then([&] {
        Tap();
        EXPECT_FALSE(seated()) << "the tap leans the horse back";
    });

    // The parachute: the glider taken off its rack, carried, opened, slid along the path and thrown off.
    const auto flying = [this] { return Shows("Player", "IsFlying"); };
    const auto gliderOpen = [this] { return IsSet("UsingGlider"); };

    // The railing from the roof.
    const auto sliding = [this] { return IsActive("RailingController"); };

    // The ropes: up the first, off at its top onto the block, and down the second to the street.
    const auto onRope = [this] { return Shows("RopeClimbController", "activated"); };
    const auto atRopeTop = [this] { return Shows("RopeClimbController", "canJump"); };
    const auto onDropRope = [=, this] { return onRope() && Position().x > 40; };

    // The trampoline run-up, ending in the mat's throw.
    const auto inRunUp = [this] { return IsActive("PreTrambolineController"); };
    const auto thrown = [this] { return Find<TrambolineTrigger>("FirstRunUp/Trampoline").isTriggered(); };

    // The wall runs: jumped into along the wall over the pit, the one beyond it, then up the low wall and the
    // high one, which a tap leaves.
    const auto onSideWall = [this] { return Shows("WallRunController", "wallRunning"); };
    const auto climbing = [this] { return Shows("WallRunController", "verticalRunning"); };
    const std::vector<Condition> toTheLowWall = {TapPast(6.75f),  onSideWall, [=] { return !onSideWall(); },
                                                 TapPast(26.75f), onSideWall, [=] { return !onSideWall(); },
                                                 climbing};
    const std::vector<Condition> toTheHighWall =
        then(toTheLowWall, {[=] { return !climbing(); }, [this] { return Position().x > 60; }, climbing});

    // The climbing walls: the low one jumps the runner off at once, the high one holds it until a tap.
    const auto wallClimbing = [this] { return Shows("WallClimbController", "isClimbing"); };
    const auto onHighWall = [this] {
        return Shows("WallClimbController", "WaitingOnWall") && Position().x > 25;
    };
    const auto grabbed = [this](int times) {
        return [this, times] { return TimesLogged("GrabbedEnded") == times; };
    };

    // The rental corridor from x = 10 to 34: slowed in it, over the crates that slide at the runner, out at
    // full speed.
    const auto inCorridor = [this] { return Find<Trigger>("RentalCorridor/Entry").isTriggered(); };
    const auto crates = [this] { return static_cast<int>(Find("RentalCorridor/Entry").Children().size()); };
    const auto tripped = [this] { return std::ranges::count(Entries(EntryKind::Sound), "yip") > 0; };
    const auto slowed = [this] {
        return std::get<double>(*FieldTable(*player).Show("_currentMaxSpeed")) < 0.6 * player->Speed() + 1e-4;
    };

    // The cart: in, driven off, hopped off once past the cue, and blown up ahead of the runner.
    const auto inCart = [this] { return IsActive("SimpleVehicleController"); };
    const auto cart = [this]() -> SceneObject& { return Find("Vehicle/Car"); };
    const auto cartCued = [=, this] { return inCart() && Shows("SimpleVehicleController", "timeSlowed"); };
    const auto cartBlownUp = [this] {
        const FieldTable explosion(*FindComponent(Find("Vehicle/Car/Explosion"), "ParticleSystem"));
        return std::get<std::string>(*explosion.Show("isPlaying")) == "True";
    };

    // The water mill: a cabin caught from the bank, ridden round to the top and thrown off over the river, or
    // thrown from low on the wheel into it.
    const auto milling = [this] { return IsActive("WaterMillController"); };
    const Condition atMillTop = [this] { return Position().y > 3.6f && Position().x < 12.1f; };
    const Condition dropping = [this] { return Position().y < -1.5f; };

    // The whirl: jumped onto from the lip, and swung from pole to pole across the gap.
    const auto whirling = [this] { return IsActive("WhirlController"); };
    const auto flingPast = [this](float x) {
        return std::vector<Condition>{Then([this] { RunSeconds(0.5); }),
                                      [this, x] { return Position().x > x; },
                                      Then([this] { Tap(), RunSeconds(0.2); })};
    };
    const std::vector<Condition> onLastPole =
        then(then({TapPast(9.4f), whirling}, flingPast(11.9f)), flingPast(14.5f));

    const auto usingZipline = [this] { return Shows("ZiplineController", "usingZipline"); };

    const Ride rides[] = {
        {.scene = "ball-roll",
         .moments = {{"being drawn onto the ball", {ballRiding}},
                     {"going round", {onUpperHalf}},
                     {"jumped clear", {onUpperHalf, jumpOff}}},
         .check =
             [&] {
                 EXPECT_TRUE(ball().IsActive());
                 EXPECT_TRUE(ball().Get<RigidBody>()->IsKinematic());
                 EXPECT_THAT(ball().Position(), IsNear({12, 1.1f, 0}));
                 EXPECT_THAT(Find("BallRoll/Roller").LocalPosition(), IsNear({}));
             },
         .again =
             [&] {
                 ASSERT_TRUE(RunUntil(onUpperHalf, 5));
                 EXPECT_THAT(Find("BallRoll/Roller").LocalPosition(), IsNear({}));
                 jumpOff();
                 ASSERT_TRUE(RunUntilLanded(3));
                 EXPECT_TRUE(RunPast(Position().x + 2, 1));
             }},

        {.scene = "balloon",
         .moments = {{"just caught", {ballooning}},
                     {"halfway down", {[&] { return ballooning() && Position().y < 2; }}},
                     {"let go with a leap", {ballooning, jumpOff}},
                     {"down in the street", {ballooning, [&] { return !ballooning(); }}}},
         .check =
             [&] {
                 EXPECT_EQ(balloons().Parent(), Ref<SceneObject>(Find("RoofBalloon/Catch")));
                 EXPECT_THAT(balloons().Position(), IsNear({12.6f, 5.45f, 0}));
             },
         .again =
             [&] {
                 ASSERT_TRUE(RunUntil(ballooning, 5));
                 EXPECT_EQ(balloons().Parent(), runner);
                 ASSERT_TRUE(RunUntil([&] { return !ballooning(); }, 4));
                 EXPECT_LT(Position().y, 0.2f);
                 EXPECT_TRUE(RunPast(Position().x + 2, 1));
             }},

        // The ordinary ride, whose bike stands at x = 5 beside the way, ends at its end zone at 26.
        {.scene = "bike",
         .moments = {{"grabbing the bike", {[&] { return IsActive("BikeController"); }}},
                     {"running with the bike", {[&] { return IsActive("BikeController") && Position().x > 6.5f; }}},
                     {"getting on", {[&] { return IsSet("IsCycling"); }}},
                     {"riding", {[&] { return Shows("BikeController", "isDroppable"); }}},
                     {"just jumped off",
                      {[&] { return Shows("BikeController", "isDroppable"); },
                       [&] { return !IsActive("BikeController"); }}}},
         // The bike back where it stood, at rest, and nothing pulls it away.
         .check =
             [&] {
                 const SceneObject& bike = Find("Ordinary/Bike");
                 EXPECT_FALSE(IsActive("BikeController") || Shows("BikeController", "isDroppable"));
                 EXPECT_EQ(bike.Parent(), Ref<SceneObject>(Find("Ordinary")));
                 EXPECT_TRUE(bike.Get<RigidBody>()->IsKinematic());
                 EXPECT_THAT(bike.Position(), IsNear({5, 0, 0.42f}));
                 EXPECT_NEAR(AngleBetween(bike.Rotation(), Quat::Facing(kRight)), 0, 1e-3f);
             },
         .again =
             [&] {
                 ASSERT_TRUE(RunUntil([&] { return IsActive("BikeController"); }, 3));
                 ASSERT_TRUE(RunUntil([&] { return !IsActive("BikeController"); }, 5));
                 EXPECT_GT(Position().x, 25);
                 EXPECT_TRUE(jumps->isJumped());
                 ASSERT_TRUE(RunUntilLanded());
                 EXPECT_TRUE(RunPast(33, 2));
             }},

        {.scene = "hammock",
         .moments =
             {{"being drawn into the swing", {swinging}},
              {"swinging", {swinging, Then([&] { RunSeconds(1.5); })}},
              {"standing on the first rocking hammock", onFirstHammock},
              // The tap in the middle of the hop is latched, and must not outlive the revive.
              {"hopping, with a tap latched",
               then(onFirstHammock, {[&] { return Near(HammockStop(1), 2.3f); }, Then([&] {
                                         Tap();
                                         RunSteps(5);
                                         Tap();
                                         EXPECT_TRUE(Shows("HammockController", "hasInput"));
                                     })})},
              {"in the swing beyond the hammocks",
               then(onFirstHammock,
                    {[&] { return Near(HammockStop(1), 2.3f); }, tap, hopsLanded(1),
                     [&] { return Near(HammockStop(2), 2.3f); }, tap, hopsLanded(2),
                     [&] { return Near(HammockSeat("Platform/Swing"), 2.3f); }, tap, swinging,
                     [&] { return Near(HammockSeat("Platform/Swing"), 0.2f); }})}},
         .check =
             [&] {
                 EXPECT_FALSE(swinging() || onPlatform() || Shows("HammockController", "hasInput"));
                 EXPECT_NEAR(SwingAngle("Swing"), 0, 1e-3f);
                 EXPECT_NEAR(SwingAngle("Platform/Swing"), 0, 1e-3f);
             },
         // Both rides again, the swing swinging as it should.
         .again =
             [&] {
                 ASSERT_TRUE(RunUntil(swinging, 5));
                 RunSeconds(1);
                 EXPECT_GT(std::abs(SwingAngle("Swing")), 10);
                 Tap();
                 EXPECT_FALSE(player->IsBusy);
                 ASSERT_TRUE(RunUntil(onPlatform, 5));
                 EXPECT_TRUE(RunUntil([&] { return Near(HammockStop(0), kHammockLag); }, 3));
             }},

        {.scene = "hold-jump",
         .moments = {{"pulled onto the lift", {[&] { return player->IsBusy; }}},
                     {"held on the lift",
                      {[&] { return player->IsBusy; }, [&] { return !liftMoving(); },
                       [&] { return Position().y > 2; }}},
                     {"jumping off",
                      {[&] { return player->IsBusy; }, [&] { return !liftMoving(); },
                       [&] { return Position().y > 4.2f; }, tap}}},
         .again =
             [&] {
                 ASSERT_TRUE(RunUntil([&] { return player->IsBusy; }));
                 ASSERT_TRUE(RunUntil([&] { return !liftMoving(); }));
                 ASSERT_TRUE(RunUntil([&] { return Position().y > 4.2f; }));
                 Tap();
                 ASSERT_TRUE(RunUntilLanded());
                 EXPECT_GT(Position().y, 3.9f) << "on the ledge";
             }},

        // The hook over the pit: a tap in its zone throws the rope, which pulls the runner out over the pit.
        {.scene = "hook",
         .moments = {{"in the zone", {[&] { return IsActive("HookController"); }}},
                     {"throwing the rope", {[&] { return IsActive("HookController") && Position().x > 10; }, tap}},
                     {"pulled",
                      {[&] { return IsActive("HookController") && Position().x > 10; }, tap,
                       [&] { return body->IsKinematic(); }, Then([&] { RunSteps(5); })}},
                     {"flying over the pit",
                      {[&] { return IsActive("HookController") && Position().x > 10; }, tap,
                       [&] { return body->IsKinematic(); }, [&] { return !body->IsKinematic(); }}}},
         .check =
             [&] {
                 EXPECT_FALSE(World::Current().Stage().FindBelow("HookRope")) << "the rope is gone";
                 EXPECT_FALSE(Shows("HookController", "usingHook"));
             },
         .again =
             [&] {
                 ASSERT_TRUE(RunUntil([&] { return IsActive("HookController") && Position().x > 10; }));
                 Tap();
                 ASSERT_TRUE(RunUntil([&] { return !Shows("HookController", "usingHook"); }, 3));
                 EXPECT_GT(Position().x, 27.3f) << "beyond the pit";
                 EXPECT_TRUE(RunPast(35, 2));
             }},

        {.scene = "horse",
         .moments = {{"hopping on", {[&] { return player->IsBusy; }}},
                     {"rocking", {[&] { return player->IsBusy; }, seated, Then([&] { RunSeconds(0.5); })}},
                     {"leaning back",
                      {[&] { return player->IsBusy; }, seated, leanBack, Then([&] { RunSeconds(0.3); })}},
                     {"flying off",
                      {[&] { return player->IsBusy; }, seated, leanBack, [&] { return !player->IsBusy; },
                       Then([&] { RunSeconds(0.2); })}}},
         .check =
             [&] {
                 EXPECT_FALSE(seated());
                 EXPECT_THAT(Find("Horse/Joint").LocalPosition(), IsNear({}));
                 EXPECT_LT(AngleBetween(Find("Horse/Joint").LocalRotation(), Quat{}), 0.01f);
             },
         // Over the hurdle, which stands at x = 13.
         .again =
             [&] {
                 ASSERT_TRUE(RunUntil(seated));
                 leanBack();
                 ASSERT_TRUE(RunUntil([&] { return !player->IsBusy; }));
                 ASSERT_TRUE(RunUntilLanded());
                 EXPECT_GT(Position().x, 14);
                 EXPECT_TRUE(RunPast(20, 1));
             }},

        // Two vines over pits: the first taken at the edge and let go at the front of the swing, the second
        // jumped for and slid down.
        {.scene = "ivy",
         .moments = {{"taking the first vine", {[&] { return Shows("Player", "UsingIvy"); }}},
                     {"swinging", {[&] { return Shows("Player", "UsingIvy"); }, [&] { return Position().x > 20; }}},
                     {"just let go",
                      {[&] { return Shows("Player", "UsingIvy"); }, [&] { return Position().x > 22.5f; }, tap}},
                     {"sliding down the second vine",
                      {[&] { return Shows("Player", "UsingIvy"); }, [&] { return Position().x > 22.5f; }, tap,
                       [&] { return !jumps->isJumped(); }, TapPast(48.3f),
                       [&] { return Shows("Player", "UsingIvy"); }, [&] { return Position().y < -1; }}}},
         // The vines' ends are out of the paw, whatever became of the model that held one, and tied on again.
         .check =
             [&] {
                 EXPECT_FALSE(Shows("Player", "UsingIvy") || IsSet("Ivy"));
                 EXPECT_FALSE(runner->FindBelow("CatchPoint"));
                 EXPECT_TRUE(Find("Vine/Blossom").IsActive());
                 EXPECT_TRUE(Find("LongVine/Blossom").IsActive());
             },
         .again =
             [&] {
                 ASSERT_TRUE(RunUntil([&] { return Shows("Player", "UsingIvy"); }, 5));
                 ASSERT_TRUE(RunUntil([&] { return Position().x > 22.5f; }, 3));
                 EXPECT_TRUE(Find("Runner/CatchPoint").IsActive());
                 Tap();
                 ASSERT_TRUE(RunUntilLanded(3));
                 EXPECT_GT(Position().x, 26);
                 EXPECT_TRUE(RunPast(30, 2));
             }},

        {.scene = "parachute",
         .moments = {{"taking the glider", {flying}},
                     {"carried to the move point", {[&] { return flying() && Position().x > 13; }}},
                     {"dropping onto the path", {[&] { return gliderOpen() && !body->IsKinematic(); }}},
                     {"sliding", {[&] { return flying() && Position().x > 25; }}},
                     {"just after letting go", {flying, [&] { return !flying(); }}}},
         // The glide is over, the glider back on its rack, and the zone open again.
         .check =
             [&] {
                 const SceneObject& glider = Find("Glider");
                 EXPECT_FALSE(flying());
                 EXPECT_FALSE(glider.Parent());
                 EXPECT_TRUE(glider.Get<RigidBody>()->IsKinematic());
                 EXPECT_TRUE(glider.Get<Collider>()->IsEnabled());
                 EXPECT_THAT(glider.Position(), IsNear({8.4f, 6.45f, 1.8f}));
                 EXPECT_NEAR(AngleBetween(glider.Rotation(), Quat{}), 0, 1e-3f);
                 EXPECT_TRUE(Find<Collider>("Parachute/Entry").IsEnabled());
             },
         .again =
             [&] {
                 ASSERT_TRUE(RunUntil(flying));
                 ASSERT_TRUE(RunUntil([&] { return !flying(); }));
                 EXPECT_GT(Position().x, 34);
                 ASSERT_TRUE(RunUntil([&] { return !gliderOpen(); }, 2));
                 EXPECT_TRUE(RunPast(45, 3));
             }},

        // Its rail runs from x = 16 to 28.
        {.scene = "railing",
         .moments = {{"at the top", {sliding}},
                     {"halfway down", {[&] { return sliding() && Position().x > 22; }}},
                     {"just dropped off", {sliding, [&] { return !sliding(); }}}},
         .again =
             [&] {
                 ASSERT_TRUE(RunUntil(sliding, 5));
                 ASSERT_TRUE(RunUntil([&] { return !sliding(); }, 3));
                 EXPECT_GE(Position().x, 28);
                 ASSERT_TRUE(RunUntilLanded());
                 EXPECT_TRUE(RunPast(36, 2));
             }},

        {.scene = "rental-corridor",
         .moments = {{"slowed in the corridor", {inCorridor, [&] { return Position().x > 11; }}},
                     {"jumping a crate", {inCorridor, TapPast(12), [&] { return jumps->isJumped(); }}},
                     {"tripped by a crate", {inCorridor, tripped}},
                     {"just out at the far end", {inCorridor, [&] { return Position().x > 34; }}}},
         .check = [&] { EXPECT_FALSE(slowed()); },
         // In again, with one more stream of crates beside the first, and out at the far end.
         .again =
             [&] {
                 const int before = crates();
                 ASSERT_TRUE(RunUntil(inCorridor));
                 EXPECT_EQ(crates(), before + 3);
                 ASSERT_TRUE(RunUntil([&] { return Position().x > 12; }));
                 EXPECT_TRUE(slowed());
                 ASSERT_TRUE(RunPast(34, 8));
                 RunSteps(1);
                 EXPECT_FALSE(slowed());
                 EXPECT_TRUE(RunPast(45, 3));
             }},

        {.scene = "rope",
         .moments = {{"lining up", {[&] { return onRope() && Position().x < 19.7f; }}},
                     {"climbing", {[&] { return onRope() && Position().y > 2; }}},
                     {"waiting at the top", {atRopeTop}},
                     {"dropping",
                      {atRopeTop, Then([&] { player->OnInput(); }),
                       [&] { return onDropRope() && Position().y < 4; }}}},
         // A death ends the ride at its next step, and the module waits for the revive.
         .afterDeath =
             [&] {
                 RunSteps(1);
                 EXPECT_TRUE(onRope());
                 EXPECT_FALSE(IsSet("IsClimbing"));
             },
         .check = [&] { EXPECT_FALSE(onRope() || IsSet("IsClimbing")); },
         // A revive leaves "canJump" as it was, until the next ride starts.
         .again =
             [&] {
                 ASSERT_TRUE(RunUntil(onRope));
                 ASSERT_TRUE(RunUntil(atRopeTop));
                 player->OnInput();
                 ASSERT_TRUE(RunUntilLanded());
                 EXPECT_NEAR(Position().y, 4.7f, 0.06f) << "on the block";
                 ASSERT_TRUE(RunUntil(onDropRope));
                 ASSERT_TRUE(RunUntil([&] { return !onRope(); }));
                 ASSERT_TRUE(RunUntilLanded());
                 EXPECT_TRUE(RunPast(Position().x + 2, 1));
                 EXPECT_NEAR(Position().y, 0, 0.01f) << "in the street";
             }},

        // The skateboard along the street: the first stretch, from x = 5 to 17, jumped on, and the jump off its
        // end over the pit.
        {.scene = "skateboard",
         .moments = {{"taking the board", {[&] { return Find("FirstBoard").Parent() == runner; }}},
                     {"skating", {[&] { return IsSet("IsSkating"); }}},
                     {"jumping on the board", {TapPast(7), [&] { return jumps->isJumped(); }}},
                     {"just jumped off the end",
                      {TapPast(7), [&] { return Find<Trigger>("FirstStretch/End").isTriggered(); }}}},
         // The board back where it lay.
         .check =
             [&] {
                 const SceneObject& board = Find("FirstBoard");
                 EXPECT_EQ(board.Parent(), Ref<SceneObject>(Find("FirstStretch")));
                 EXPECT_TRUE(board.Get<RigidBody>()->IsKinematic());
                 EXPECT_THAT(board.Position(), IsNear({5.7f, 0, 0}));
                 EXPECT_NEAR(AngleBetween(board.Rotation(), Quat::Facing(kRight)), 0, 1e-3f);
                 EXPECT_FALSE(IsSet("IsSkating"));
             },
         .again =
             [&] {
                 ASSERT_TRUE(RunUntil([&] { return Find("FirstBoard").Parent() == runner; }, 3));
                 ASSERT_TRUE(RunPast(7, 1));
                 Tap();
                 ASSERT_TRUE(RunUntil([&] { return !Find("FirstBoard").Parent(); }, 3));
                 EXPECT_GT(Velocity().y, 7);
                 ASSERT_TRUE(RunUntilLanded(2));
                 EXPECT_GT(Position().x, 22) << "over the pit";
                 EXPECT_TRUE(RunPast(Position().x + 2, 1));
             }},

        // The half-pipe, dropped into at x = 10 and ridden up to its far lip at 20.4: turned above it, thrown
        // back in by a tap on the floor, or over it by a tap at it.
        {.scene = "half-pipe",
         .moments = {{"taking the board", {[&] { return Shows("SkateBoardController", "isPlatformSkating"); }}},
                     {"dropping in", {[&] { return IsActive("SkateBoardController"); }}},
                     {"riding up the far wall", {[&] { return IsActive("SkateBoardController") && Position().x > 20; }}},
                     {"turned above the far lip", {[&] { return Shows("SkateBoardController", "turned"); }}},
                     {"thrown back into the pipe",
                      {[&] { return IsActive("SkateBoardController") && Position().x > 16; }, tap,
                       Then([&] { RunSeconds(0.3); })}},
                     {"over the far lip",
                      {[&] { return IsActive("SkateBoardController") && Position().x > 19.8f; },
                       [&] { return Position().y > 4.2f; }, tap, Then([&] { RunSeconds(0.3); })}}},
         // The board back on the high ground, put there by the level.
         .check =
             [&] {
                 const SceneObject& board = Find("PipeBoard");
                 EXPECT_FALSE(board.Parent());
                 EXPECT_TRUE(board.Get<RigidBody>()->IsKinematic());
                 EXPECT_THAT(board.Position(), IsNear({9.4f, 6.5f, 0}));
                 EXPECT_FALSE(Shows("SkateBoardController", "isPlatformSkating"));
                 EXPECT_FALSE(Shows("SkateBoardController", "turned"));
             },
         .again =
             [&] {
                 ASSERT_TRUE(RunUntil([&] { return IsActive("SkateBoardController") && Position().x > 19.8f; }, 5));
                 ASSERT_TRUE(RunUntil([&] { return Position().y > 4.2f; }, 1));
                 Tap();
                 EXPECT_FALSE(IsActive("SkateBoardController"));
                 ASSERT_TRUE(RunUntil([&] { return Position().x > 21; }, 2));
                 ASSERT_TRUE(RunUntilLanded(3));
                 EXPECT_LT(Position().y, 0.2f) << "in the street";
                 EXPECT_TRUE(RunPast(Position().x + 2, 1));
             }},

        {.scene = "trampoline-run-up",
         .moments = {{"in the run-up", {inRunUp}},
                     {"hopping",
                      {inRunUp,
                       [&] {
                           player->OnInput();
                           return jumps->isJumped();
                       }}},
                     {"thrown by the mat", {thrown, [&] { return Position().y > 2; }}}},
         .check = [&] { EXPECT_FALSE(inRunUp() || thrown()); },
         // The run-up lasts until the mat throws the runner again.
         .again =
             [&] {
                 ASSERT_TRUE(RunUntil(inRunUp, 5));
                 ASSERT_TRUE(RunUntil([&] { return !inRunUp(); }, 3));
                 EXPECT_TRUE(thrown());
                 EXPECT_GT(Velocity().y, 5);
                 ASSERT_TRUE(RunUntilLanded());
                 EXPECT_TRUE(RunPast(35, 3));
             }},

        {.scene = "vehicle",
         .moments = {{"climbing in", {inCart}},
                     {"driving",
                      {inCart, [&] { return !cart().Get<RigidBody>()->IsKinematic(); },
                       Then([&] { RunSeconds(0.5); })}},
                     {"hopped off", {cartCued, tap, Then([&] { RunSeconds(0.2); })}},
                     {"in the slow motion of the blast", {cartCued, tap, cartBlownUp}}},
         // Put back by the level's revive.
         .check =
             [&] {
                 EXPECT_TRUE(cart().Get<RigidBody>()->IsKinematic());
                 EXPECT_THAT(cart().Position(), IsNear({8, 0, 0}));
                 EXPECT_FALSE(cartBlownUp());
             },
         // The runner lands behind the cart, which blows up ahead of it.
         .again =
             [&] {
                 ASSERT_TRUE(RunUntil(cartCued, 5));
                 Tap();
                 EXPECT_FALSE(inCart());
                 ASSERT_TRUE(RunUntilLanded());
                 EXPECT_LT(Position().x, cart().Position().x);
                 ASSERT_TRUE(RunUntil(cartBlownUp, 3));
                 EXPECT_FALSE(player->IsDead);
                 EXPECT_TRUE(RunPast(50, 4));
             }},

        // Off the roof 6 above the street into the air column, which holds the fall to 3 metres a second.
        {.scene = "velocity-limit",
         .moments = {{"just into the column", {[&] { return Find<Trigger>("AirColumn/Entry").isTriggered(); }}},
                     {"falling slowly",
                      {[&] { return Find<Trigger>("AirColumn/Entry").isTriggered() && Position().y < 3; }}}},
         // The limit went with the revive: a jump on the roof leaves at full speed and comes down fast. Then
         // the slow fall again, let go at the foot.
         .again =
             [&] {
                 Tap();
                 RunFrames(1);
                 EXPECT_GT(Velocity().y, 5);
                 float fastest = 0;
                 ASSERT_TRUE(RunUntil([&] { return fastest = std::min(fastest, Velocity().y), !jumps->isJumped(); }));
                 EXPECT_LT(fastest, -5);
                 ASSERT_TRUE(RunUntil([&] { return Find<Trigger>("AirColumn/Entry").isTriggered(); }, 3));
                 ASSERT_TRUE(RunUntil([&] { return Position().y < 5; }, 1));
                 RunSeconds(1);
                 EXPECT_NEAR(Velocity().y, -3, 1e-4f);
                 ASSERT_TRUE(RunUntil([&] { return Find<Trigger>("AirColumn/Foot").isTriggered(); }, 2));
                 ASSERT_TRUE(RunUntilLanded());
                 EXPECT_TRUE(RunPast(32, 2));
             }},

        {.scene = "wall-climb",
         .moments = {{"drawn to the low wall", {wallClimbing}},
                     {"dropping before the leap", {grabbed(1), Then([&] { RunSteps(5); })}},
                     {"leaping off the low wall", {grabbed(1), [&] { return Velocity().y > 0; }}},
                     {"hanging on the high wall", {onHighWall, grabbed(2), Then([&] { RunSeconds(1); })}},
                     {"leaping off the high wall", {onHighWall, grabbed(2), Then([&] { RunSeconds(1), Tap(), RunSteps(3); })}}},
         .check =
             [&] {
                 EXPECT_FALSE(wallClimbing() || Shows("WallClimbController", "WaitingOnWall"));
                 EXPECT_FALSE(IsSet("WaitOnWall"));
             },
         // Onto the ground over each wall, and out over the high one.
         .again =
             [&] {
                 ASSERT_TRUE(RunUntil(wallClimbing, 5));
                 ASSERT_TRUE(RunUntil([&] { return !player->IsBusy; }, 1));
                 EXPECT_TRUE(RunPast(17, 3));
                 EXPECT_NEAR(Position().y, 2, 0.01f) << "over the low wall";
                 ASSERT_TRUE(RunUntil(onHighWall, 5));
                 RunSeconds(0.5);
                 Tap();
                 ASSERT_TRUE(RunUntil([&] { return !wallClimbing(); }, 1));
                 ASSERT_TRUE(RunUntil([&] { return Find<StateMachine>("Level").ActiveStateName() == "Escaped"; }, 5));
                 EXPECT_NEAR(Position().y, 3, 0.01f) << "over the high wall";
             }},

        {.scene = "wall-run",
         .moments = {{"rising into the side run", {TapPast(6.75f), [&] { return TimesLogged("Wall run") > 0; }}},
                     {"on the side wall", {TapPast(6.75f), onSideWall, Then([&] { RunSteps(10); })}},
                     {"just let go of the side wall", {TapPast(6.75f), onSideWall, [&] { return !onSideWall(); }}},
                     {"climbing", then(toTheLowWall, {Then([&] { RunSteps(10); })})},
                     {"dropping down the face", then(toTheHighWall, {Then([&] { RunSteps(kClimbSteps + 5); })})},
                     {"jumping off the face", then(toTheHighWall, {Then([&] { RunSteps(10), Tap(), RunSeconds(0.1); })})}},
         .check =
             [&] {
                 EXPECT_FALSE(onSideWall() || climbing());
                 EXPECT_FALSE(IsSet("IsWallRunning"));
             },
         // Every run again, and out over the deck.
         .again =
             [&] {
                 ASSERT_TRUE(Reach({"over the pit", {TapPast(6.75f), onSideWall, [&] { return !onSideWall(); }}}));
                 ASSERT_TRUE(RunUntilLanded());
                 EXPECT_GT(Position().x, 19);
                 ASSERT_TRUE(Reach({"along the second wall", {TapPast(26.75f), onSideWall, [&] { return !onSideWall(); }}}));
                 ASSERT_TRUE(RunUntilLanded());
                 ASSERT_TRUE(RunUntil(climbing));
                 RunSteps(10);
                 EXPECT_GT(Position().y, 0.5f);
                 ASSERT_TRUE(RunUntil([&] { return !player->IsBusy; }, 3));
                 ASSERT_TRUE(Reach({"up the high wall", {climbing, [&] { return Position().y > 2; }, tap}}));
                 ASSERT_TRUE(RunUntil([&] { return Find<StateMachine>("Level").ActiveStateName() == "Escaped"; }, 3));
                 EXPECT_NEAR(Position().y, 4, 0.05f) << "on the deck";
             }},

        {.scene = "water-mill",
         .moments = {{"drawn into a cabin", {milling}},
                     {"riding round", {milling, Then([&] { RunSeconds(1.5); })}},
                     {"thrown off the top", {TapPast(7.8f), milling, atMillTop, tap, Then([&] { RunSeconds(0.2); })}},
                     {"dropping into the river", {milling, [&] { return Position().y < -0.1f; }, tap, dropping}}},
         // The zone open again, and nothing left of the throw.
         .check =
             [&] {
                 EXPECT_FALSE(Find<Trigger>("Mill/Entry").isTriggered());
                 EXPECT_FALSE(milling() || Shows("WaterMillController", "exiting"));
             },
         .again =
             [&] {
                 ASSERT_TRUE(RunUntil(milling, 5));
                 ASSERT_TRUE(RunUntil(atMillTop, 8));
                 Tap();
                 ASSERT_TRUE(RunUntil([&] { return !milling(); }, 1));
                 ASSERT_TRUE(RunUntilLanded());
                 EXPECT_GT(Position().x, 15.5f);
                 EXPECT_TRUE(RunPast(24, 2));
             }},

        {.scene = "whirl",
         .moments = {{"hanging on the first pole", {TapPast(9.4f), whirling}},
                     {"flung to the middle pole", then({TapPast(9.4f), whirling}, flingPast(11.9f))},
                     {"on the last pole", onLastPole},
                     {"just let go", then(onLastPole, then(flingPast(17.1f), {[&] { return !whirling(); }}))}},
         // The zone open again, and the dead zone in the gap on again.
         .check =
             [&] {
                 EXPECT_FALSE(Find<Trigger>("Whirl/Entry").isTriggered());
                 EXPECT_TRUE(Find("Whirl/DeadZone").IsActive());
             },
         .again =
             [&] {
                 ASSERT_TRUE(Reach({"across", then(onLastPole, flingPast(17.1f))}));
                 EXPECT_FALSE(whirling());
                 ASSERT_TRUE(RunUntilLanded());
                 EXPECT_GT(Position().x, 17);
                 EXPECT_TRUE(RunPast(24, 2));
             }},

        {.scene = "zipline",
         .props = {"ZiplineCollider", "Pulley"},
         .moments = {{"waiting for the cable", {[&] { return active("Runner/ZiplineCollider"); }}},
                     {"sliding", {usingZipline, [&] { return Position().y < 3; }}},
                     {"just after letting go", {usingZipline, [&] { return !usingZipline(); }}}},
         // Off before the line's end at 30.
         .again =
             [&] {
                 ASSERT_TRUE(RunUntil(usingZipline));
                 ASSERT_TRUE(RunUntil([&] { return !usingZipline() && !player->IsBusy; }));
                 EXPECT_LT(Position().x, 30);
                 ASSERT_TRUE(RunUntilLanded());
                 EXPECT_TRUE(RunPast(35, 3));
             }},
    };

    for (const Ride& ride : rides) {
        ASSERT_TRUE(ride.again) << ride.scene;
        for (const Moment& moment : ride.moments) {
            for (const Cut cut : kCuts) {
                SCOPED_TRACE(Text(ride.scene, ", ", moment.name, ", ", kCutNames[static_cast<int>(cut)]));
                StartRide(ride.scene);
                ASSERT_TRUE(Reach(moment));
                ASSERT_NO_FATAL_FAILURE(CutShort(cut));
                if (ride.afterDeath && cut != Cut::Revive) ride.afterDeath();
                ASSERT_TRUE(RunUntilRevived());
                ExpectFree(ride);
                ASSERT_NO_FATAL_FAILURE(ride.again());
            }
        }
    }
}

// Each module's own revive only ends its ride; it is the runner's initialisation that gives the body back, as
// after a hand-back.
TEST_F(RidesTest, TheRunnerInitialisedInMidRideFallsAndSweepsItsMovesAgain) {
    StartRide("hammock");
    ASSERT_TRUE(RunUntil([&] { return Shows("HammockController", "isSwinging"); }));
    ASSERT_TRUE(body->IsKinematic());
    ASSERT_EQ(body->CollisionDetection(), Detection::Discrete);
    player->Initialize();
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_EQ(body->CollisionDetection(), Detection::Continuous);
}

}  // namespace
}  // namespace game
