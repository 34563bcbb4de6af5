#include "game/player/modules/zipline_controller.h"

#include "engine/content/field_table.h"
#include "engine/physics/collider.h"
#include "support/runner_test.h"

namespace game {
namespace {

constexpr float kRunSpeed = 0.13f * kStepsPerSecond;  // the runner template's, metres per second

// A runner that stands still under a cable, which its contact object touches as soon as it reaches up.
class ZiplineControllerTest : public RunnerTest {
protected:
    void StandUnderCable() {
        NewWorld();
        StartOnStreet(R"(
- name: Cable
  layer: $ziplineLayer
  at: [0, 1.58, 0]
  BoxCollider: {size: [0.5, 0.05, 1]}
)");
        player->moveTimer = 1000;
        RunSteps(5);
    }

    ZiplineController& Zipline() { return *runner->Get<ZiplineController>(); }
    bool Sliding() { return std::get<std::string>(*FieldTable(Zipline()).Show("usingZipline")) == "True"; }

    // Metres per second along the line in the next step.
    float NextSpeed() {
        const Vec3 before = Position();
        RunSteps(1);
        return Distance(Position(), before) / kNormalStepTime;
    }
};

TEST_F(ZiplineControllerTest, TheSlideStartsAtTheRunSpeedFromRestAndGainsFivePerSecondAlongX) {
    const struct {
        const char* line;
        Vec3 dir;
        float gain;  // metres per second, each second
    } lines[] = {
        {"along +x", {1, 0, 0}, 5},
        {"along -x", {-1, 0, 0}, -5},
        {"down a slope towards +x", {0.8f, -0.6f, 0}, 4},
        {"straight down", {0, -1, 0}, 0},
    };
    for (const auto& [line, dir, gain] : lines) {
        SCOPED_TRACE(line);
        StandUnderCable();
        const Vec3 from = Find("Cable").Position();
        Zipline().OnZipline(from, from + dir * 100);
        ASSERT_TRUE(RunUntil([&] { return Sliding(); }, 1));
        EXPECT_TRUE(body->IsKinematic());

        // The slide has made its first move at once, and gains before each move.
        const Vec3 start = Position();
        const float first = NextSpeed();
        EXPECT_NEAR(first - 2 * gain * kNormalStepTime, kRunSpeed, 0.01f);
        EXPECT_THAT(Normalized(Position() - start), IsNear(dir));
        RunSteps(49);
        EXPECT_NEAR(NextSpeed() - first, gain, 1e-3f);
    }
}

TEST_F(ZiplineControllerTest, AContactWithinTwoOfTheEndLetsGoAtOnceWithSevenTenthsOfTheSpeed) {
    StandUnderCable();
    const Vec3 catchPoint = Find("Cable").Position();
    Zipline().OnZipline(catchPoint - kRight * 10, catchPoint + kRight * 1.9f);
    bool slid = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            slid = slid || Sliding();
            return !Find<Collider>("Cable").IsEnabled();
        },
        1));

    // Within the frame that hooked it on.
    EXPECT_FALSE(slid);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_EQ(body->CollisionDetection(), Detection::Continuous);
    EXPECT_THAT(Velocity(), IsNear(kRight * kRunSpeed * 0.7f, 0.01f));
    EXPECT_NEAR(Position().x, 0, 1e-3f);
    EXPECT_FALSE(Find("Runner/ZiplineCollider").IsActive());
    EXPECT_FALSE(Find("Runner/Pulley").IsActive());
    EXPECT_TRUE(runner->Get<Collider>()->IsEnabled());
    EXPECT_FALSE(player->IsBusy || player->HasActiveModule);
}

}  // namespace
}  // namespace game
