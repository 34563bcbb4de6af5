#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "support/runner_test.h"

namespace game {
namespace {

class RunnerModelTest : public RunnerTest {
protected:
    // The states of the dog's animator over that time, each once as it comes.
    std::vector<std::string> StatesFor(double seconds) {
        std::vector<std::string> seen;
        for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
            RunFrames(1);
            const std::string state(player->Animator()->StateName());
            if (seen.empty() || seen.back() != state) seen.push_back(state);
        }
        return seen;
    }
};

// A chute down from the street to ground 2 lower.
constexpr const char* kSlider =
    "- {use: slider, from: 4, to: 14, drop: 2}\n"
    "- {use: ground, from: 14, to: 30, y: -2}";

using testing::Contains;
using testing::IsSupersetOf;

// What the runner does on a small course, and the states that its model must pass through meanwhile.
struct Move {
    const char* name;
    const char* course;
    bool tap;  // once it runs, past x = 2
    double seconds;
    std::vector<std::string> states;
};

TEST_F(RunnerModelTest, TheDogActsOutEachMoveOfTheRunner) {
    const Move moves[] = {
        {"a jump", "", true, 1.6, {"Run", "Jump", "Airborne", "Land"}},
        // Over a second in the air: the somersault ends in a roll along the ground.
        {"a trampoline", "- {use: trampoline, at: [4, 0, 0]}", false, 3, {"Run", "Roll", "RollLand"}},
        {"a wall", "- {use: wall, at: [6, 0, 0], height: 20}", false, 2, {"Run", "WallHang"}},
        {"a slider", kSlider, false, 2.5, {"Run", "Slide"}},
        {"a hurdle", "- {use: obstacle, at: [4, 0, 0]}", false, 2, {"Run", "Stumble"}},
        {"a low bar", "- {use: obstacle, at: [4.5, 0, 0], slide: true}", true, 2, {"Run", "SlideUnder"}},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.name);
        NewWorld();
        StartOnStreet(move.course);
        ASSERT_TRUE(RunPast(2));
        if (move.tap) Tap();
        const std::vector<std::string> seen = StatesFor(move.seconds);
        EXPECT_THAT(seen, IsSupersetOf(move.states));
        EXPECT_THAT(seen.back(), testing::AnyOf("Run", "WallHang", "Slide")) << "it runs on";
        EXPECT_FALSE(IsSet("WallJumped")) << "a roll landing puts it back";
    }
}

// Caught from behind, the dog turns to the catcher, staggers away from it and falls on its back; the state's
// root motion carries the model back from where the runner stopped.
TEST_F(RunnerModelTest, AnAnimatedDeathFallsBackFromTheKiller) {
    StartOnStreet();
    ASSERT_TRUE(RunPast(3));
    const SceneObject& model = player->Animator()->Object();
    ASSERT_TRUE(player->OnDead(Position() + Vec3{-3, 0, 0}));
    EXPECT_THAT(StatesFor(1.5), Contains("Death"));
    EXPECT_EQ(player->Animator()->StateName(), "Death");
    // The runner faces the killer, so the model's back is towards +x.
    EXPECT_NEAR(model.Position().x - Position().x, 0.45f, 0.05f);
    EXPECT_LT(Find("Hips").Position().y, 0.25f) << "lying down";
}

}  // namespace
}  // namespace game
