/*
 * Puts player modules on a real runner in a street and checks what they do to it while they are
 * active and after they hand it back. A small module of the test's own counts the taps, steps and
 * revives that reach it, and the tests read these counts beside the runner's shared flags
 * HasActiveModule, IsBusy and BlockJump. StartWithRide has to come before TheRide, as it builds
 * the world whose runner carries that module. The later tests fetch the corridor and velocity
 * modules from the runner and measure them by strides and velocities.
 */
#include "game/player/module_controller.h"

#include "engine/content/field_table.h"
#include "game/player/animator_parameters.h"
#include "game/player/modules/corridor_controller.h"
#include "game/player/modules/velocity_controller.h"
#include "support/runner_test.h"

namespace game {
namespace {

// A ride of the test's own. It takes the runner when told, keeps a routine going, and hands the runner back
// at a chosen tap.
class Ride final : public ModuleController {
public:
    int taps = 0;
    int handBackAtTap = 0;  // never, when 0
    // One entry for each tap heard, taken before the handler can hand the runner back. It stays
    // empty when taps are not listened to, which testing::Each accepts.
    std::vector<bool> airborneAtTap;
    int stepsRidden = 0;
    int revives = 0;

    bool IsActive() const { return activated; }
    void Start() {
        Activate();
        StartRoutine(Carry());
    }
    void HandBack(bool resetMovementCommand) { Deactivate(resetMovementCommand); }

    // The three flags are inherited; listing them here lets a test's "{blockMovement: false}" set
    // them.
    void Describe(FieldTable& table) override {
        ModuleController::Describe(table);
        table.Field("blockMovement", blockMovement);
        table.Field("listenInput", listenInput);
        table.Field("blockJump", blockJump);
        table.Field("handBackAtTap", handBackAtTap);
    }

private:
    void OnInput() override {
        airborneAtTap.push_back(Sibling<JumpController>()->isJumped());
        // Counts before it compares, so that 1 hands back within the first tap, and 0 never
        // matches.
        if (++taps == handBackAtTap) Deactivate(true);
    }
    // Nothing here ends the ride, so the hand-back that the revive test sees comes from the base
    // class, which has to be called.
    void OnRevive() override {
        ModuleController::OnRevive();
        ++revives;
    }

    // Counts a step and waits for the next, without end. The count stands still only once the
    // routine is stopped, which is what the revive test looks for.
    Routine Carry() {
        while (true) {
            ++stepsRidden;
            co_await NextStep();
        }
    }
};

class ModuleControllerTest : public RunnerTest {
protected:
    ModuleControllerTest() { Register<Ride>(); }

    // Takes one ride's settings, or a list of them for several rides on one runner, which TheRide
    // then picks by index. Ride is registered again after NewWorld and before the course that
    // names it is loaded. Without acceleration the top speed stays put, so that strides can be
    // compared with Top().
    void StartWithRide(const std::string& rides, const std::string& objects = "") {
        NewWorld();
        Register<Ride>();
        StartOnStreet(objects, "Player: {acceleration: 0}, Ride: " + rides);
        ASSERT_TRUE(RunPast(1));
    }
    Ride& TheRide(int index = 0) { return *runner->GetAll<Ride>().at(index); }

    // Metres that the next step moves the runner along x.
    float NextStride() {
        const float before = Position().x;
        RunSteps(1);
        return Position().x - before;
    }

    float Top() const { return player->Speed(); }
};

// Settings left out show their defaults: blockMovement and listenInput are true, blockJump is
// false. IsBusy follows blockMovement and BlockJump follows blockJump. A jump needs both clear,
// which only the third row leaves.
TEST_F(ModuleControllerTest, AnActiveModuleHoldsWhatItsSettingsNameAndHearsTapsFirst) {
    const struct {
        const char* ride;
        bool busy, blocksJump, hearsTaps, runs, jumpsToo;
    } cases[] = {
        {"{}", true, false, true, false, false},
        {"{blockMovement: false, blockJump: true}", false, true, true, true, false},
        {"{blockMovement: false}", false, false, true, true, true},
        {"{listenInput: false}", true, false, false, false, false},
    };
    for (const auto& [ride, busy, blocksJump, hearsTaps, runs, jumpsToo] : cases) {
        SCOPED_TRACE(ride);
        StartWithRide(ride);
        TheRide().Start();
        EXPECT_TRUE(TheRide().IsActive());
        EXPECT_TRUE(player->HasActiveModule);
        EXPECT_EQ(player->IsBusy, busy);
        EXPECT_EQ(player->BlockJump, blocksJump);
        RunSteps(2);
        EXPECT_EQ(NextStride() > 0, runs);

        Tap();
        EXPECT_EQ(TheRide().taps, hearsTaps ? 1 : 0);
        EXPECT_EQ(jumps->isJumped(), jumpsToo);
        // The module hears the tap before the runner jumps.
        EXPECT_THAT(TheRide().airborneAtTap, testing::Each(false));
        // Only the third row has jumped. It must be down again, or isJumped would still be true
        // from that jump and the check after the hand-back would prove nothing.
        ASSERT_TRUE(RunUntilLanded());

        TheRide().HandBack(true);
        EXPECT_FALSE(TheRide().IsActive());
        EXPECT_FALSE(player->HasActiveModule || player->IsBusy || player->BlockJump);
        EXPECT_EQ(player->MovementCommand, Vec3{});
        Tap();
        EXPECT_EQ(TheRide().taps, hearsTaps ? 1 : 0);
        EXPECT_TRUE(jumps->isJumped());
    }
}

// The tap reaches the module while IsBusy is set. Deactivate clears it inside the handler, and the
// runner looks at the flag only after its listeners, so the tap still counts as a jump.
TEST_F(ModuleControllerTest, AHandBackWithinTheTapLetsTheSameTapJump) {
    StartWithRide("{handBackAtTap: 1}");
    TheRide().Start();
    Tap();
    EXPECT_FALSE(TheRide().IsActive());
    EXPECT_FALSE(player->IsBusy);
    EXPECT_TRUE(jumps->isJumped());
}

TEST_F(ModuleControllerTest, AHandBackKeepsTheRidesCommandOnlyWhenAskedTo) {
    for (const bool reset : {false, true}) {
        StartWithRide("{}");
        TheRide().Start();
        // Set after Start, with no step before the hand-back, so only the hand-back can change it.
        player->MovementCommand = {0.1f, 0, 0};
        TheRide().HandBack(reset);
        const Vec3 kept = reset ? Vec3{} : Vec3{0.1f, 0, 0};
        EXPECT_EQ(player->MovementCommand, kept) << "reset " << reset;
    }
}

TEST_F(ModuleControllerTest, TheRunnersFlagsAreNotCountedAcrossActivationsOrModules) {
    // Both rides leave blockMovement on, but only the first names blockJump. The second is never
    // started, and its hand-back still clears IsBusy and HasActiveModule while BlockJump stays.
    StartWithRide("[{blockJump: true}, {}]");
    Ride& jumpBlocker = TheRide(0);
    Ride& idle = TheRide(1);

    // Each activation adds the tap handler once more.
    jumpBlocker.Start();
    jumpBlocker.Start();
    Tap();
    EXPECT_EQ(jumpBlocker.taps, 2);

    // The idle module's hand-back clears the flags that its own settings name, whoever set them.
    idle.HandBack(true);
    EXPECT_TRUE(jumpBlocker.IsActive());
    EXPECT_FALSE(player->IsBusy);
    EXPECT_FALSE(player->HasActiveModule);
    EXPECT_TRUE(player->BlockJump);

    // One hand-back takes out both handlers.
    jumpBlocker.HandBack(true);
    Tap();
    EXPECT_EQ(jumpBlocker.taps, 2);
    EXPECT_FALSE(player->BlockJump);
}

TEST_F(ModuleControllerTest, AReviveEndsEveryRideAndHandsTheRunnerBack) {
    StartWithRide("{}");
    TheRide().Start();
    // Leaves a limit behind for the revive to end: while it held, the fall could not get past 2.
    runner->Get<VelocityController>()->LimitVelocity({0, 2, 0});
    RunSteps(3);

    ReviveAt({5, 20, 0});
    EXPECT_EQ(TheRide().revives, 1);
    EXPECT_FALSE(TheRide().IsActive());
    EXPECT_FALSE(player->IsBusy || player->HasActiveModule);
    EXPECT_EQ(player->MovementCommand, Vec3{});
    const int ridden = TheRide().stepsRidden;
    RunSeconds(1);
    EXPECT_EQ(TheRide().stepsRidden, ridden);
    EXPECT_LT(Velocity().y, -10);  // no longer limited
}

// With a top speed of 0.13 a step, the corridor's strides are 0.065. The loop stops at 7.8, so
// that the last stride measured still ends short of the end point at 8.
TEST_F(ModuleControllerTest, ACorridorHoldsTheTopSpeedUntilItsEndPoint) {
    StartWithRide("{}", "- {name: CorridorEnd, at: [8, 0, 0]}\n");
    runner->Get<CorridorController>()->OnCorridor(Find("CorridorEnd"), 0.5f);
    ASSERT_TRUE(RunPast(2));
    while (Position().x < 7.8f) {
        ASSERT_NEAR(NextStride(), 0.5f * Top(), 1e-4f) << "at x = " << Position().x;
        // The legs keep their full pace.
        ASSERT_EQ(player->Animator()->GetFloat(parameter::kSpeed), 1);
        ASSERT_EQ(player->Animator()->GetFloat(parameter::kRunSpeed), 1);
    }
    ASSERT_TRUE(RunPast(12));
    EXPECT_NEAR(NextStride(), Top(), 1e-4f);
}

TEST_F(ModuleControllerTest, ACorridorThatIsAlreadyBehindRestoresTheTopSpeedAtOnce) {
    StartWithRide("{}", "- {name: CorridorEnd, at: [-5, 0, 0]}\n");
    // Halved by hand first, so that a full stride afterwards shows the speed being restored, not
    // merely left alone.
    player->SetCurrentSpeed(0.5f);
    RunSteps(5);
    ASSERT_NEAR(NextStride(), 0.5f * Top(), 1e-4f);
    runner->Get<CorridorController>()->OnCorridor(Find("CorridorEnd"), 0.5f);
    RunSteps(10);
    EXPECT_NEAR(NextStride(), Top(), 1e-4f);
}

// A limit of 0 leaves its axis free, and a limit caps the size while keeping the sign: {2, 5, 0}
// turns {-8, -12, 0} into {-2, -5, 0}.
TEST_F(ModuleControllerTest, AVelocityLimitClampsEachLimitedAxisAtOnceAndEveryFrame) {
    const struct {
        Vec3 limits;
        Vec3 velocity;
        Vec3 clamped;
    } cases[] = {
        {{0, 5, 0}, {3, 12, 0}, {3, 5, 0}},
        {{2, 0, 0}, {8, 12, 0}, {2, 12, 0}},
        {{2, 5, 0}, {-8, -12, 0}, {-2, -5, 0}},
    };
    for (const auto& [limits, velocity, clamped] : cases) {
        SCOPED_TRACE(testing::PrintToString(limits));
        NewWorld();
        StartOnStreet("", "at: [0, 60, 0]");
        body->SetVelocity(velocity);
        runner->Get<VelocityController>()->LimitVelocity(limits);
        EXPECT_THAT(Velocity(), IsNear(clamped));

        // Falling, and keeping its x speed in the air, the body soon runs into its limits.
        RunSeconds(1);
        // Sizes are compared, since the first row starts out rising at 5 and ends up falling at 5.
        for (float Vec3::*axis : {&Vec3::x, &Vec3::y}) {
            if (limits.*axis != 0) {
                EXPECT_NEAR(std::abs(Velocity().*axis), limits.*axis, 1e-4f);
            }
        }
    }
}

TEST_F(ModuleControllerTest, AVelocityLimitLastsUntilItIsEndedOrReplaced) {
    StartOnStreet("", "at: [0, 100, 0]");
    VelocityController& limiter = *runner->Get<VelocityController>();
    limiter.LimitVelocity({0, 5, 0});
    // Replaces the limit of 5. If both held, the fall would stay at 5 and never reach 8.
    limiter.LimitVelocity({0, 8, 0});
    RunSeconds(1);
    EXPECT_NEAR(Velocity().y, -8, 0.01f);
    limiter.End();
    RunSeconds(1);
    EXPECT_LT(Velocity().y, -20);
}

}  // namespace
}  // namespace game
