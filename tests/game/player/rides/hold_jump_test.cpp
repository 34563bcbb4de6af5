#include "game/player/modules/hold_jump_controller.h"

#include "engine/content/field_table.h"
#include "support/runner_test.h"

namespace game {
namespace {

constexpr float kAirJumpSpeed =
    7.6f;  // metres per second: the runner template's jumpForce times wallJumpForce

// Carries its object at a steady velocity, a physics step at a time, so that a held runner moves as much in
// every step.
class StepMover final : public Component {
public:
    void Describe(FieldTable& table) override {
        Component::Describe(table);
        table.Field("velocity", velocity);
    }

private:
    void OnStep() override { Object().SetPosition(Object().Position() + velocity * StepTime()); }

    Vec3 velocity;
};

class HoldJumpTest : public RunnerTest {
protected:
    // Runs into a zone at x = 3 that holds the runner on Point, whose fields are `point`.
    void RunIntoZone(const std::string& point, const std::string& trigger = "jumpPower: 1",
                     const std::string& runnerExtras = "") {
        NewWorld();
        Register<StepMover>();
        StartOnStreet(Text("- {use: zone, at: [3, 0, 0], HoldJumpTrigger: {snapPoint: Point, ", trigger,
                           "}}\n", "- {name: Point, ", point, "}\n"),
                      runnerExtras);
        ASSERT_TRUE(RunUntil([&] { return player->IsBusy; }, 3));
    }

    FieldTable Module() const { return FieldTable(*runner->Get<HoldJumpController>()); }
    bool Moving() const { return std::get<std::string>(*Module().Show("moving")) == "True"; }
    Vec3 IdleSpeed() const { return std::get<Vec3>(*Module().Show("idleSpeed")); }
    Vec3 Point() { return Find("Point").Position(); }
};

TEST_F(HoldJumpTest, TapsDuringThePullDoNothingAndTheFirstTapOnThePointJumpsOff) {
    RunIntoZone("at: [5, 3, 0]", "jumpPower: 1.3");
    EXPECT_TRUE(player->HasActiveModule);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_TRUE(Moving());
    Tap();
    EXPECT_TRUE(player->IsBusy);
    EXPECT_FALSE(jumps->isJumped());

    ASSERT_TRUE(RunUntil([&] { return !Moving(); }, 1));
    EXPECT_LT(Distance(Position(), Point()), 0.15f);
    // Held until a tap, however long that takes.
    RunSeconds(2);
    EXPECT_THAT(Position(), IsNear(Point()));
    EXPECT_TRUE(player->IsBusy);

    Tap();
    EXPECT_FALSE(player->IsBusy || player->HasActiveModule);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_TRUE(jumps->isJumped());
    EXPECT_NEAR(Velocity().y, 1.3f * kAirJumpSpeed, 1e-3f);
    EXPECT_EQ(player->Animator()->GetFloat("RollTimeTreshold"), 1.5f);
    ASSERT_TRUE(RunUntilLanded());
    EXPECT_TRUE(RunPast(Point().x + 3, 2));
}

TEST_F(HoldJumpTest, APullThatHasNotArrivedWithinASecondHoldsTheRunnerWhereItIs) {
    RunIntoZone("at: [5, 8, 0]", "jumpPower: 1", "HoldJumpController: {snapSpeed: 0.5}");
    const double begun = Time().Now();
    float lastDistance = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!Moving()) return true;
            lastDistance = Distance(Position(), Point());
            return false;
        },
        2));
    EXPECT_NEAR(Time().Now() - begun, 1, 0.05);
    EXPECT_GT(lastDistance, 1);

    // Held, the runner goes straight to the point, and a tap throws it off.
    EXPECT_THAT(Position(), IsNear(Point()));
    Tap();
    EXPECT_TRUE(jumps->isJumped());
    EXPECT_FALSE(player->IsBusy);
}

TEST_F(HoldJumpTest, TheJumpKeepsTheMotionOfThePointOnlyWhenItCarries) {
    const struct {
        Vec3 pointVelocity;  // metres per second
        bool carry;
        Vec3 launch;  // the runner's velocity just after the tap
    } cases[] = {
        {{3, 0, 0}, true, {3, kAirJumpSpeed, 0}},
        {{3, 0, 0}, false, {0, kAirJumpSpeed, 0}},
        // The air jump sets the upward speed, whatever the point's.
        {{-2, 1.5f, 0}, true, {-2, kAirJumpSpeed, 0}},
        {{0, 0, 0}, true, {0, kAirJumpSpeed, 0}},
    };
    for (const auto& [pointVelocity, carry, launch] : cases) {
        SCOPED_TRACE(Text(testing::PrintToString(pointVelocity), carry ? ", carried" : ""));
        const auto [x, y, z] = pointVelocity;
        RunIntoZone(Text("at: [5, 2, 0], StepMover: {velocity: [", x, ", ", y, ", ", z, "]}"),
                    Text("jumpPower: 1, useIdleSpeed: ", carry ? "true" : "false"));
        ASSERT_TRUE(RunUntil([&] { return !Moving(); }, 1));
        RunSteps(3);
        EXPECT_THAT(IdleSpeed(), IsNear(pointVelocity * kNormalStepTime, 1e-4f));
        Tap();
        EXPECT_THAT(Velocity(), IsNear(launch));
    }
}

}  // namespace
}  // namespace game
