// Every ride, cut short by a death or a revive at each of its moments, gives the runner back free, and can
// then be taken again. Each ride is played in its own scene, scenes/ride-NAME.yaml, whose machine "Level"
// revives the runner at the checkpoint "Start" as a level does.
#include <functional>
#include <vector>

#include "engine/content/content.h"
#include "engine/content/field_table.h"
#include "engine/machine/state_machine.h"
#include "engine/machine/variable.h"
#include "engine/physics/collider.h"
#include "support/runner_test.h"

namespace game {
namespace {

enum class Cut { RagdollDeath, Caught, Revive };

constexpr Cut kCuts[] = {Cut::RagdollDeath, Cut::Caught, Cut::Revive};
constexpr const char* kCutNames[] = {"a ragdoll death", "a catch", "a revive"};

class RidesTest : public RunnerTest {
protected:
    using Condition = std::function<bool()>;

    // A moment of a ride: the conditions that come true in turn on the way to it.
    struct Moment {
        const char* name;
        std::vector<Condition> path;
    };

    struct Ride {
        const char* name;
        std::vector<const char*> props;  // the runner's children that only the ride shows
        std::vector<Moment> moments;
        Condition riding;
        float endX;  // the runner has got off before it
    };

    void StartRide(const Ride& ride) {
        NewWorld();
        Use<Content>().LoadScene(Text("ride-", ride.name));
        runner = Find("Runner");
        player = runner->Get<Player>();
        jumps = runner->Get<JumpController>();
        body = runner->Get<RigidBody>();
        RunFrames(1);
    }

    [[nodiscard]] bool Reach(const Moment& moment) {
        return std::ranges::all_of(moment.path,
                                   [&](const Condition& condition) { return RunUntil(condition); });
    }

    void CutShort(Cut cut) {
        switch (cut) {
            case Cut::RagdollDeath:
                ASSERT_TRUE(player->OnDead());
                break;
            case Cut::Caught:
                ASSERT_TRUE(player->OnDead(Position() + kRight));
                break;
            case Cut::Revive:
                Global<Ref<SceneObject>>("RevivePoint").Set(Find("Start"));
                Find<StateMachine>("Level").SetState("Reviving");
                break;
        }
    }

    [[nodiscard]] bool RunUntilRevived() {
        return RunUntil(
            [&] { return !player->IsDead && Find<StateMachine>("Level").ActiveStateName() == "Playing"; });
    }

    // Free: it runs on its own from the checkpoint, on its own collider, in a body that falls, at normal
    // speed.
    void ExpectFree(const Ride& ride) {
        EXPECT_FALSE(player->IsBusy || player->HasActiveModule || player->BlockJump);
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_TRUE(runner->Get<Collider>()->IsEnabled());
        EXPECT_EQ(Time().Scale(), 1);
        EXPECT_EQ(Time().StepTime(), kNormalStepTime);
        for (const char* prop : ride.props) EXPECT_FALSE(Find(Text("Runner/", prop)).IsActive()) << prop;

        const Vec3 start = Find("Start").Position();
        EXPECT_THAT(Position(), IsNear(start, 0.2f));
        RunSeconds(0.5);
        EXPECT_GT(Position().x, start.x + 2);
        EXPECT_NEAR(Position().y, start.y, 0.05f);
    }
};

TEST_F(RidesTest, ARideCutShortAtAnyMomentGivesTheRunnerBackFreeAndCanBeTakenAgain) {
    const auto shows = [this](std::string_view type, std::string_view field) {
        return std::get<std::string>(*FieldTable(*FindComponent(*runner, type)).Show(field)) == "True";
    };
    const auto active = [this](std::string_view path) { return Find(path).IsActive(); };

    const Ride rides[] = {
        {.name = "zipline",
         .props = {"ZiplineCollider", "Pulley"},
         .moments = {{"waiting for the cable", {[&] { return active("Runner/ZiplineCollider"); }}},
                     {"sliding",
                      {[&] { return shows("ZiplineController", "usingZipline"); },
                       [&] { return Position().y < 3; }}},
                     {"just after letting go",
                      {[&] { return shows("ZiplineController", "usingZipline"); },
                       [&] { return !shows("ZiplineController", "usingZipline"); }}}},
         .riding = [&] { return shows("ZiplineController", "usingZipline"); },
         .endX = 30},
    };

    for (const Ride& ride : rides) {
        for (const Moment& moment : ride.moments) {
            for (const Cut cut : kCuts) {
                SCOPED_TRACE(Text(ride.name, ", ", moment.name, ", ", kCutNames[static_cast<int>(cut)]));
                StartRide(ride);
                ASSERT_TRUE(Reach(moment));
                CutShort(cut);
                ASSERT_TRUE(RunUntilRevived());
                ExpectFree(ride);

                ASSERT_TRUE(RunUntil(ride.riding));
                ASSERT_TRUE(RunUntil([&] { return !ride.riding() && !player->IsBusy; }));
                EXPECT_LT(Position().x, ride.endX);
                ASSERT_TRUE(RunUntilLanded());
                EXPECT_TRUE(RunPast(ride.endX + 5, 3));
            }
        }
    }
}

}  // namespace
}  // namespace game
