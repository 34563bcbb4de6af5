/*
 * Runs navigation agents over small scenes built from text and checks pace, turning, detours,
 * links, warps and avoidance. Ground makes the boxes to walk on, a surface turns the colliders of
 * layer 9 into a mesh, and the agent named Dog is led by RunTo or by a single SetDestination.
 * Expected times and places follow from its 7 m/s and 30 m/s².
 */
#include "engine/navigation/agent.h"
#include "engine/navigation/obstacle.h"
#include "support/allocations.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string kAgent = "NavigationAgent: {speed: 7, acceleration: 30, angularSpeed: 540}";
const std::string kDog = "- {name: Dog, " + kAgent + "}\n";
const std::string kSurface = "- {name: Paths, NavigationSurface: {layers: [9]}}\n";

// Ground 6 m deep, with its top at that height.
std::string Ground(float from, float to, float top = 0) {
    // The centre lies 3 m under the top: Ground(-5, 10) is a box 15 m long around x = 2.5, y = -3,
    // reaching 3 m to either side in z.
    return Text("- {layer: 9, at: [", (from + to) / 2, ", ", top - 3, ", 0], BoxCollider: {size: [",
                to - from, ", 6, 6]}}\n");
}

class NavigationTest : public WorldTest {
protected:
    NavigationAgent& Dog() { return Find<NavigationAgent>("Dog"); }
    Vec3 Where() { return Find("Dog").Position(); }

    // Answers the box around all the places that it passed.
    Bounds RunTo(Vec3 destination, double seconds) {
        // The goal is set anew in every check, and a move of 0.35 m between two checks fails; one
        // frame at 7 m/s is about 0.12 m. Only min.z, max.y and max.z of the answer are kept up to
        // date.
        Vec3 last = Where();
        Bounds passed{last, last};
        EXPECT_TRUE(RunUntil(
            [&] {
                Dog().SetDestination(destination);
                EXPECT_LT(Distance(Where(), std::exchange(last, Where())), 0.35f) << "a sudden jump";
                const Vec3 at = Where();
                passed.min.z = std::min(passed.min.z, at.z);
                passed.max = {0, std::max(passed.max.y, at.y), std::max(passed.max.z, at.z)};
                return Distance(at, destination) < 0.2f;
            },
            seconds))
            << "got to " << Text(Where());
        return passed;
    }
};

TEST_F(NavigationTest, AnAgentSpeedsUpTurnsAndComesToRestWithinItsStoppingDistance) {
    for (const int rate : {30, 144}) {
        NewWorld();
        framesPerSecond = rate;
        LoadScene(kDog + Ground(-5, 50) + kSurface);
        Dog().stoppingDistance = 1;
        Dog().baseOffset = 0.5f;
        ASSERT_TRUE(Dog().SetDestination({20, 4, 0}));
        // After 0.1 s the speed is 30 * 0.1 = 3 and the turn 540 * 0.1 = 54 of the 90 degrees it
        // needs; 7 m/s is reached after 0.23 s.
        RunSeconds(0.1);
        EXPECT_NEAR(Dog().Velocity().x, 3, 0.4);
        EXPECT_NEAR(ToEuler(Find("Dog").Rotation()).y, 54, 6);
        RunSeconds(1);
        EXPECT_THAT(Dog().Velocity(), IsNear({7, 0, 0}));

        Dog().isStopped = true;
        RunSeconds(1);
        EXPECT_LT(Where().x, 8.5f);
        Dog().isStopped = false;
        RunSeconds(3);
        EXPECT_THAT(Dog().Destination(), IsNear({20, 0.5f, 0}, 0.03f));
        EXPECT_THAT(Where(), IsNear({19.15f, 0.5f, 0}, 0.15f));
        EXPECT_THAT(Dog().Velocity(), IsNear({}));
    }
}

TEST_F(NavigationTest, ItGoesRoundAWallAndRoundAnObstacleOnlyWhileThatIsOn) {
    LoadScene(kSurface + kDog + Ground(-5, 50) + R"(
- {name: Bin, at: [5, 0.5, 0.5], layer: 9, NavigationObstacle: {size: [1, 1, 3]}, BoxCollider: {}}
- {layer: 9, at: [20, 2, -1], BoxCollider: {size: [4, 4, 4]}}
- {layer: 9, at: [2, 1, 0], BoxCollider: {isTrigger: true}})");
    // The Bin's obstacle spans z from -1 to 2, so the short way passes below -1. The later wall
    // spans -3 to 1 and forces the other side, and the trigger at x = 2 must not block.
    EXPECT_LT(RunTo({10, 0, 0}, 2.5).min.z, -1.1f);
    Find<NavigationObstacle>("Bin").SetEnabled(false);
    EXPECT_GT(RunTo({0, 0, 0}, 2.5).min.z, -0.3f);
    Find<NavigationObstacle>("Bin").SetEnabled(true);
    EXPECT_LT(RunTo({10, 0, 0}, 2.5).min.z, -1.1f);
    EXPECT_GT(RunTo({30, 0, 0}, 4).max.z, 1.1f);
}

TEST_F(NavigationTest, ItKeepsToTheGroundOverARampAndFindsALongWayAtOnce) {
    // The slope rises 4 m over 10, which is 21.8 degrees and a length of 10.77, so the height is
    // (x - 10) * 0.4 between the two levels. The obstacles alternate in z and make a slalom.
    LoadScene(kSurface + kDog + Ground(-5, 10) + Ground(20, 400, 4) + R"(
- {layer: 9, at: [15, 2, 0], turn: [0, 0, 21.8], BoxCollider: {size: [10.77, 1, 6], center: [0, -0.5, 0]}}
- {repeat: 30, at: [30 + $i * 12, 4.5, $i % 2 - 0.5], NavigationObstacle: {size: [1, 1, 2]}})");
    // Set only once: 395 m at 7 m/s take 56 s, so the limit of 60 leaves little time for halts or
    // a path that ends early.
    Dog().SetDestination({395, 4, 0});
    EXPECT_TRUE(RunUntil(
        [&] {
            EXPECT_NEAR(Where().y, std::clamp((Where().x - 10) * 0.4f, 0.0f, 4.0f), 0.15f) << Where().x;
            return Where().x > 394 || HasFailure();
        },
        60));
}

TEST_F(NavigationTest, ItLeapsAGapAndALedgeInAnArcWithoutLosingPace) {
    LoadScene(kSurface + kDog + Ground(-5, 10) + Ground(14, 25) + Ground(25, 40, 2) + Ground(45, 60) + R"(
- {at: [9.5, 0, 0], NavigationLink: {to: [5, 0, 0], width: 6}}
- {at: [24, 0, 0], NavigationLink: {to: [1.5, 2, 0], twoWay: false}}
- {name: Slip, at: [39.5, 2, 0], NavigationLink: {to: [3, 0, 0]}})");
    // Slip points to x = 42.5, over the gap between 40 and 45, where there is nothing to land on.
    EXPECT_THAT(Entries(EntryKind::Warning), ElementsAre(HasSubstr("Slip")));
    EXPECT_GT(RunTo({20, 0, 0}, 20 / 7.0 + 0.5).max.y, 0.6f);
    EXPECT_GT(RunTo({35, 2, 0}, 15 / 7.0 + 0.8).max.y, 2.1f);

    // No way leads on, or back: it gets as near as it can.
    for (const auto& [wanted, reached] : {std::pair(50.0f, 39.6f), std::pair(20.0f, 25.4f)}) {
        // Past 40 there is no usable link, and the one up the ledge is not two-way, so the dog
        // stops near the edge at 40 or 25 and its destination becomes that place.
        Dog().SetDestination({wanted, 0, 0});
        RunSeconds(4);
        EXPECT_THAT(Where(), IsNear({reached, 2, 0}, 0.3f));
        EXPECT_THAT(Dog().Destination(), IsNear(Where(), 0.1f));
    }
}

TEST_F(NavigationTest, WarpsAndPlacementsEndOnAMeshOrChangeNothing) {
    LoadScene(kSurface + kDog + Ground(-5, 50) + R"(
- name: Yard
  at: [0, 100, 80]
  NavigationSurface: {layers: [9], wholeScene: false}
  children: [{layer: 9, at: [0, -0.5, 0], BoxCollider: {size: [10, 1, 10]}}])");
    Dog().SetDestination({40, 0, 0});
    RunSeconds(1);
    const Vec3 before = Where();
    // The ground ends at z = -3 and x = 50. Both refusals, and a placement at y = 500, must leave
    // the dog running to its old goal at 7 / 60 m a frame.
    EXPECT_FALSE(Dog().Warp({20, 0, -12}));
    EXPECT_FALSE(Dog().SetDestination({200, 0, 0}));
    Find("Dog").SetPosition({before.x, 500, before.z});
    RunFrames(1);
    EXPECT_THAT(Where(), IsNear(before + kRight * (7 / 60.0f), 0.01f));

    // A warp that works drops the old goal, or the dog would not be there a second later.
    EXPECT_TRUE(Dog().Warp({20, 1, 1}));
    RunSeconds(1);
    EXPECT_THAT(Where(), IsNear({20, 0, 1}, 0.03f));
    EXPECT_TRUE(Dog().Warp({0, 100, 80}));
    RunTo({3, 100, 83}, 2);

    Find("Yard").Destroy();
    RunFrames(2);
    EXPECT_FALSE(Dog().IsOnMesh());
    Find("Dog").SetPosition({});
    EXPECT_TRUE(Dog().IsOnMesh());
    Dog().SetEnabled(false);
    EXPECT_FALSE(Dog().IsOnMesh() || Dog().Warp({1, 0, 0}));
}

TEST_F(NavigationTest, AnAgentCanWalkAheadOfItsObject) {
    LoadScene(kSurface + kDog + Ground(-5, 50));
    Dog().updatePosition = false;
    Dog().SetDestination({10, 0, 0});
    RunSeconds(1);
    Find("Dog").SetPosition({1, 0, 0});
    RunSeconds(2);
    EXPECT_EQ(Where(), (Vec3{1, 0, 0}));
    EXPECT_THAT(Dog().NextPosition(), IsNear({10, 0, 0}, 0.1f));
}

TEST_F(NavigationTest, APackKeepsItsPaceAndItsDistanceWithoutAllocating) {
    for (const Avoidance quality : {Avoidance::Low, Avoidance::High}) {
        NewWorld();
        LoadScene(kSurface + Ground(-9, 30) + Ground(33, 200) +
                  "- {at: [29.5, 0, 0], NavigationLink: {to: [4, 0, 0], width: 4}}\n"
                  "- {at: [15, 0.5, 0], NavigationObstacle: {}}\n"
                  "- {name: Pack, children: [{repeat: 6, at: [-0.5 * $i, 0, $i % 3 - 1], " +
                  kAgent + "}]}");
        const auto pack = Find("Pack").GetAllBelow<NavigationAgent>();
        RunFrames(5);
        const size_t allocations = AllocationCount();
        for (int frame = 0; frame < 600; ++frame) {
            for (const auto& dog : pack) {
                dog->avoidance = quality;
                dog->SetDestination({8 + frame * (7 / 60.0f), 0, 0});
            }
            RunFrames(1);
        }
        EXPECT_EQ(AllocationCount(), allocations);
        for (const auto& dog : pack) {
            // The last dog starts at x = -2.5 and could be at 67.5 at most after 10 s, so 58
            // allows about 9 m for the obstacle, the link and giving way.
            EXPECT_GT(dog->NextPosition().x, 58);
            for (const auto& other : pack) {
                if (dog == other) continue;
                EXPECT_GT(Distance(dog->NextPosition(), other->NextPosition()), 0.6f);
            }
        }
    }
}

}  // namespace
}  // namespace engine
