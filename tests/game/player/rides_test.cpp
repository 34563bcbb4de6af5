// Every ride, cut short by a death or a revive at each of its moments, gives the runner back free, and can
// then be taken again. Each ride is played in its own scene, scenes/ride-NAME.yaml, whose machine "Level"
// revives the runner at the checkpoint "Start" as a level does.
#include <functional>
#include <vector>

#include "game/player/rides/ride_scene_test.h"

namespace game {
namespace {

class RidesTest : public RideSceneTest {
protected:
    using Condition = std::function<bool()>;

    struct Ride {
        const char* name;
        std::vector<const char*> props;  // the runner's children that only the ride shows
        std::vector<Moment> moments;
        Condition riding;
        float endX;  // the runner has got off before it
    };

    // Free, and the ride's props put away.
    void ExpectFree(const Ride& ride) {
        for (const char* prop : ride.props) EXPECT_FALSE(Find(Text("Runner/", prop)).IsActive()) << prop;
        RideSceneTest::ExpectFree();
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
                StartRide(ride.name);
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
