// The parachute glide: the run-up and the carry to the move point, the drop onto the path, the slide along it
// and the throw off its end, and the zone that starts it.
#include "engine/physics/collider.h"
#include "game/foundation/spline.h"
#include "game/level/triggers/parachute_triggers.h"
#include "game/player/modules/parachute_controller.h"
#include "ride_scene_test.h"

namespace game {
namespace {

// The runner template's glide: 0.3 a step along the path as the slide begins, gaining 1 a second.
constexpr float kRunStep = 0.13f;  // metres per step
constexpr float kGlideSpeed = 0.3f;
constexpr float kTopGlideSpeed = 1.25f * kGlideSpeed;
constexpr float kGlideGain = 1 * kNormalStepTime;  // of the way to the top speed, each step
constexpr int kRunUpSteps = 13;                    // 0.25 s

// The ride scene's glider stands on its rack here; its path runs from x = 14.8 to 36.8.
constexpr Vec3 kRackPlace{8.4f, 6.45f, 1.8f};

// A roof 6 high up to x = 2, and a glider that the tests hand to the runner themselves.
constexpr const char* kRoof = R"(
- {use: ground, from: -20, to: 2, y: 6, thickness: 6}
- {use: ground, from: 2, to: 200}
- {use: glider, name: Glider, at: [-3, 6.45, 1.8]}
- {name: Behind, at: [-5, 6, 0]}
- {name: Ahead, at: [4, 6, 0]}
)";

class ParachuteTest : public RideSceneTest {
protected:
    // Starts on the roof with a path of those points, at the origin.
    void StartOnRoof(const std::string& points) {
        NewWorld();
        StartCourse(Text(kRoof, "- {name: Path, Spline: {points: ", points, "}}\n"), "at: [0, 6, 0]");
        glider = Find("Glider");
        path = Find<Spline>("Path");
    }

    void Glide(std::string_view movePoint) {
        player->OnParachute(true, glider, path, Find(movePoint).Position());
    }

    bool Shows(Component& component, std::string_view field) const {
        return std::get<std::string>(*FieldTable(component).Show(field)) == "True";
    }
    bool Flying() const { return Shows(*player, "IsFlying"); }
    bool Open() const { return IsSet("UsingGlider"); }
    float GlideSpeed() const {
        const FieldTable fields(*runner->Get<ParachuteController>());
        return static_cast<float>(std::get<double>(*fields.Show("glideSpeed")));
    }

    Ref<SceneObject> glider;
    Ref<Spline> path;
};

TEST_F(ParachuteTest, TheParachuteOpensAfterAQuarterSecondsRunUpOnceTheRunnerIsPastTheMovePoint) {
    const struct {
        const char* movePoint;
        int steps;
    } cases[] = {
        {"Behind", kRunUpSteps},
        // It is carried on until it is past the point, over the roof's edge at 2.
        {"Ahead", kRunUpSteps + 18},
    };
    for (const auto& [movePoint, steps] : cases) {
        SCOPED_TRACE(movePoint);
        StartOnRoof("[[0, 7, 0], [30, 1, 0]]");
        const float start = Position().x;
        Glide(movePoint);

        // The glider is on the runner at once, out of the way of everything, and on its back in time.
        EXPECT_TRUE(Flying());
        EXPECT_EQ(glider->Parent().Pointer(), runner.Pointer());
        EXPECT_TRUE(glider->Get<RigidBody>()->IsKinematic());
        EXPECT_FALSE(glider->Get<Collider>()->IsEnabled());
        EXPECT_NEAR(Position().x - start, kRunStep, 1e-3f);

        int taken = 0;
        while (!Open()) {
            if (taken > kRunUpSteps) {
                EXPECT_THAT(glider->LocalPosition(), IsNear({0, 1.22f, 0.1f}));
            }
            if (taken > 2) {
                EXPECT_EQ(player->Animator()->StateName(), "GliderRun");
            }
            const float before = Position().x;
            RunSteps(1);
            ASSERT_LT(++taken, 100);
            if (!Open()) {
                EXPECT_NEAR(Position().x - before, kRunStep, 1e-3f);
            }
        }
        EXPECT_EQ(taken, steps);
        RunSeconds(0.35);
        EXPECT_THAT(glider->LocalPosition(), IsNear({0, 1.36f, 0.1f}));
        EXPECT_EQ(player->Animator()->StateName(), "Glide");
    }
}

TEST_F(ParachuteTest, TheRunnerDropsUntilThePathFiveSpeedsAheadIsAboveItAndThenRidesOnIt) {
    const struct {
        const char* points;
        int leastDrops;
    } cases[] = {
        {"[[0, 7, 0], [30, 1, 0]]", 0},  // above the roof
        {"[[0, 4, 0], [30, 1, 0]]", 20},
    };
    for (const auto& [points, leastDrops] : cases) {
        SCOPED_TRACE(points);
        StartOnRoof(points);
        Glide("Behind");
        while (!Open()) RunSteps(1);

        // While it drops it falls freely, and closes a quarter of the way along x to the point ahead.
        int drops = 0;
        for (Vec3 before = Position(); !body->IsKinematic(); before = Position()) {
            const double ahead = path->Project(before).fraction + 5 * kGlideSpeed / path->Length();
            const float aimX = path->Evaluate(ahead).position.x;
            RunSteps(1);
            ASSERT_LT(++drops, 200);
            if (!body->IsKinematic()) {
                EXPECT_NEAR(Position().x - before.x, (aimX - before.x) / 4, 0.01f);
            }
        }
        if (leastDrops == 0) {
            EXPECT_EQ(drops, 0);
        } else {
            EXPECT_GE(drops, leastDrops);
        }
        // The slide's first pass follows in the same step.
        EXPECT_NEAR(GlideSpeed(), kGlideSpeed + (kTopGlideSpeed - kGlideSpeed) * kGlideGain, 1e-5f);
    }
}

TEST_F(ParachuteTest, TheSlideGainsSpeedAndThrowsTheRunnerOffInThePassThatWouldTakeItPastTheEnd) {
    StartOnRoof("[[0, 6.5, 0], [10, 5, 0], [24, 1, 0]]");
    Glide("Behind");
    ASSERT_TRUE(RunUntil([&] { return body->IsKinematic(); }, 1));
    const float length = path->Length();

    // It chases the point one glide speed ahead of where it is, a quarter of the way each step.
    float speed = GlideSpeed();
    Vec3 lastMove;
    int slid = 0;
    while (Flying()) {
        ASSERT_NEAR(GlideSpeed(), speed, 1e-4f);
        const Vec3 before = Position();
        const double next = path->Project(before).fraction + speed / length;
        const Vec3 aim = path->Evaluate(next).position;
        RunSteps(1);
        speed += (kTopGlideSpeed - speed) * kGlideGain;
        ASSERT_EQ(Flying(), next <= 1) << before.x;
        ASSERT_LT(++slid, 1000);
        if (!Flying()) break;
        lastMove = Position() - before;
        ASSERT_THAT(Position(), IsNear(before + (aim - before) / 4, 1e-3f));
    }
    EXPECT_GT(speed, 0.95f * kTopGlideSpeed);

    // Thrown on with 0.15 of the way to its last aim per second of step, which is four times its last move.
    EXPECT_THAT(Position(), IsNear(path->Evaluate(1).position, 0.4f));
    EXPECT_THAT(Velocity(), IsNear(lastMove * 4 * 0.15f / kNormalStepTime, 1e-3f));
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_EQ(body->CollisionDetection(), Detection::Continuous);
    EXPECT_THAT(runner->Forward(), IsNear(kRight));

    // The glider is let go, sideways and spinning, and the runner runs on once it lands.
    EXPECT_FALSE(glider->Parent());
    EXPECT_FALSE(glider->Get<RigidBody>()->IsKinematic());
    EXPECT_TRUE(glider->Get<Collider>()->IsEnabled());
    EXPECT_THAT(glider->Get<RigidBody>()->Velocity(), IsNear({Velocity().x, 0, 1}, 1e-3f));
    EXPECT_GT(Length(glider->Get<RigidBody>()->AngularVelocity()), 5);
    EXPECT_TRUE(IsSet("UsingGlider"));
    ASSERT_TRUE(RunUntil([&] { return !IsSet("UsingGlider"); }, 2));
    EXPECT_NEAR(Position().y, 0, 0.05f);
    const float landedAt = Position().x;
    RunSeconds(0.5);
    EXPECT_GT(Position().x, landedAt + 2);
}

TEST_F(ParachuteTest, TheZoneActsEvenWhenLockedAndStaysShutUntilARevive) {
    NewWorld();
    StartOnStreet(R"(
- {use: parachute, at: [3, 0, 0], open: 4, start: 1, drop: 0.5, set: {Entry.ParachuteTrigger: {hasKey: true, keys: [Key]}}}
- {use: glider, name: Glider, at: [3.4, 0.45, 1.8]}
- {name: Key, at: [100, 0, 5], Key: {}}
)");
    Component& zone = Find<ParachuteTrigger>("Parachute/Entry");
    ASSERT_TRUE(RunUntil([&] { return Flying(); }, 2));
    EXPECT_TRUE(Shows(zone, "isLocked"));
    EXPECT_FALSE(Find<Collider>("Parachute/Entry").IsEnabled());
    ASSERT_TRUE(RunUntil([&] { return !Flying(); }, 10));

    ReviveAt({0, 0, 0});
    EXPECT_TRUE(Find<Collider>("Parachute/Entry").IsEnabled());
    EXPECT_FALSE(Shows(zone, "isTriggered"));
}

}  // namespace
}  // namespace game
