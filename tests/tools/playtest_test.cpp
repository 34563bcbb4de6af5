// The player of scripts on a small course of the real game: when its shifted taps come, and what its watchdog
// calls a trap.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "game/ai/dog_scene.h"
#include "game/level/revive_manager.h"
#include "game/player/player.h"
#include "platform/save/temporary_folder.h"
#include "playtest/commands.h"
#include "support/runner_test.h"

namespace playtest {
namespace {

using namespace engine;

// The runner at the origin, run by a machine as a level runs it.
const std::string kCourse = std::string("- use: runner") + game::kRunnerDriver;

class PlaytestTest : public testing::Test {
protected:
    // Loads the course with these objects beside it.
    void Start(const std::string& objects, Options options = {}) {
        driver_.reset();
        driver_.emplace(options);
        driver_->Game().Files().AddText("scenes/test.yaml", kCourse + objects);
        Do("scene test");
        player_ = driver_->Runner()->Get<game::Player>();
    }

    void Do(std::string_view line) { Perform(*driver_, Line("test", line)); }

    // The message of the Failure that the line ends with; empty if it holds.
    std::string Fault(std::string_view line) {
        try {
            Do(line);
            return "";
        } catch (const Failure& failure) {
            return failure.what();
        }
    }

    // Where and when the runner hears the first tap of the line.
    struct Heard {
        double time;
        float x;
    };
    std::optional<Heard> FirstTapOf(std::string_view line, double seconds) {
        std::optional<Heard> heard;
        player_->InputEvent.Add(player_, [&] {
            if (!heard) heard = Heard{Time().RealNow(), player_->Object().Position().x};
        });
        Do(line);
        driver_->RunUntil([&] { return heard.has_value(); }, seconds);
        return heard;
    }

    std::optional<Driver> driver_;
    Ref<game::Player> player_;
};

constexpr const char* kStreet = "- {use: ground, from: -20, to: 400}\n";

// A shifted tap comes that long before or after the moment at which the plain one comes, at every frame rate,
// give or take a frame and the error of the runner's speed, which frames between physics steps blur.
TEST_F(PlaytestTest, AShiftedTapComesThatLongBeforeOrAfterThePlainOne) {
    constexpr double kShifts[] = {-0.08, 0.08, -0.3, 0.3};
    for (const int fps : {30, 60, 144}) {
        Start(kStreet, {.framesPerSecond = fps});
        const std::optional<Heard> plain = FirstTapOf("tap at 30", 1);
        ASSERT_TRUE(plain) << fps;
        EXPECT_GE(plain->x, 30) << fps;
        for (const double shift : kShifts) {
            Start(kStreet, {.framesPerSecond = fps, .tapShift = shift});
            const std::optional<Heard> shifted = FirstTapOf("tap at 30", 1);
            ASSERT_TRUE(shifted) << fps << " fps, " << shift << " s";
            EXPECT_NEAR(shifted->time, plain->time + shift, 1.5 / fps + 0.1 * std::abs(shift))
                << fps << " fps, " << shift << " s";
            EXPECT_EQ(shifted->x < 30, shift < 0) << fps << " fps, " << shift << " s";
        }
    }
}

// A late tap waits while the script goes on: a mark that the runner passes during the wait is still met.
TEST_F(PlaytestTest, ALateTapLetsTheNextMarkBeMet) {
    Start(kStreet, {.tapShift = 0.3});
    Do("tap at 30");
    EXPECT_EQ(Fault("tap at 30.5 within 2"), "");
}

// The move of a revive is no speed: an early tap soon after it comes where it would have come anyway.
TEST_F(PlaytestTest, AnEarlyTapAfterAReviveIsNotThrownOffByTheMove) {
    Start(kStreet, {.tapShift = -0.08});
    Do("until Runner Object.position.x > 3 within 2");
    player_->OnDead();
    Do("wait 1");
    player_->Revive({25, 0, 0});
    game::ReviveManager::Instance->OnRevive.Invoke();
    const std::optional<Heard> heard = FirstTapOf("tap at 30", 3);
    ASSERT_TRUE(heard);
    EXPECT_GT(heard->x, 29);
    EXPECT_LT(heard->x, 30);
}

// Without taps a `tap at` still waits for the runner to pass its mark, and nothing jumps; a plain tap, meant
// for a screen, still comes.
TEST_F(PlaytestTest, WithoutTapsTheMarksAreWaitedForButNotTapped) {
    Start(kStreet, {.noTaps = true});
    int taps = 0;
    player_->InputEvent.Add(player_, [&] { ++taps; });
    Do("tap at 30");
    EXPECT_GE(driver_->Runner()->Position().x, 30);
    EXPECT_LT(driver_->Runner()->Position().x, 31);
    Do("wait 5");
    EXPECT_EQ(taps, 0);
    Do("tap");
    EXPECT_EQ(taps, 1);
}

// The watchdog calls a fall that nothing ends, and a runner stuck at a wall, errors; it leaves alone a runner
// that runs on, one that a pit kills, and everything while it is off.
TEST_F(PlaytestTest, TheWatchdogFindsTheTraps) {
    struct Case {
        const char* name;
        const char* course;
        bool watching;
        const char* fault;  // empty for none
        const char* then = "";
    };
    const std::string wall =
        "- {use: ground, from: -20, to: 400}\n- {use: wall, at: [30, 0, 0], height: 12}\n";
    // Slow, so that it comes within reach of the runner at the wall long before it catches it.
    const std::string dog = wall + game::kPaths +
                            "- {use: dog, name: Rex, at: [-2, 0, 0], turn: [0, 90, 0], speed: 2, "
                            "StateMachine: {with: {Target: Runner, Model: Model, AdaptiveSpeed: false}}}\n";
    const Case cases[] = {
        {"a street", kStreet, true, ""},
        {"the end of the ground", "- {use: ground, from: -20, to: 40}\n", true, "falls for ever"},
        {"the same, not watched", "- {use: ground, from: -20, to: 40}\n", false, ""},
        {"a pit",
         "- {use: ground, from: -20, to: 40}\n- {use: pit, from: 40, to: 46}\n"
         "- {use: ground, from: 46, to: 400}\n",
         true, ""},
        {"a wall", wall.c_str(), true, "is stuck"},
        {"a wall, with a dog coming", dog.c_str(), true, "", "send ChasePlayer to Rex"},
    };
    for (const Case& c : cases) {
        Start(c.course, {.watchdog = c.watching});
        if (*c.then) Do(c.then);
        const std::string fault = Fault("wait 20");
        if (*c.fault) {
            EXPECT_THAT(fault, testing::HasSubstr(c.fault)) << c.name;
        } else {
            EXPECT_EQ(fault, "") << c.name;
        }
    }
}

// A screen that may or may not come: `click PATH if shown` lets a hidden button be and clicks one that is
// shown, but what is no button is still a Failure. An include that names `$scene` is read when its turn
// comes, as the file of the scene that is current then.
// A scene with nothing to press and no run has no way on, unless the game waits for a network that is off.
TEST_F(PlaytestTest, TheMonkeyFindsAScreenWithNoWayOn) {
    driver_.emplace(Options{});
    driver_->Game().Files().AddText("scenes/still.yaml", "- name: Nothing\n");
    Do("scene still");
    Do("set network off");
    EXPECT_EQ(Fault("monkey 25"), "");
    Do("set network on");
    EXPECT_THAT(Fault("monkey 25"), testing::HasSubstr("no button to press and no run"));
}

TEST_F(PlaytestTest, AScriptAnswersTheScreenThatCameAndTheSceneThatLoaded) {
    const platform::TemporaryFolder folder;
    std::ofstream(folder.Path() / "main.play") << "include $scene.steps\n";
    std::ofstream(folder.Path() / "ui-sample.steps") << "# Away with the view.\nclick Next\n";
    const std::vector<Line> lines = ReadScript(folder.Path() / "main.play");
    ASSERT_EQ(lines.size(), 1u);

    driver_.emplace(Options{});
    Do("scene ui-sample");
    EXPECT_EQ(Fault("click Again if shown"), "");
    Do("expect SuccessView UIAnimatable.isActive == True");
    PerformAll(*driver_, lines);
    Do("expect SuccessView UIAnimatable.isActive == False");
    Do("until SuccessView Object.active == False within 1");
    Do("click Again if shown");
    Do("expect SuccessView UIAnimatable.isActive == True");
    EXPECT_THAT(Fault("click Sky if shown"), testing::HasSubstr("neither a button"));

    Do("scene course");
    try {
        PerformAll(*driver_, lines);
        ADD_FAILURE() << "the course has no steps";
    } catch (const Failure& failure) {
        EXPECT_THAT(failure.what(),
                    testing::HasSubstr("cannot read " + (folder.Path() / "course.steps").string()));
    }
}

}  // namespace
}  // namespace playtest
