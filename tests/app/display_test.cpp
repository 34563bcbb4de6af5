#include "app/display.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/content.h"
#include "engine/render/graphics.h"
#include "support/shared_display.h"
#include "support/world_test.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Pacer = platform::FramePacer;

// A frame stands for the real time since the one before, unless the window was minimised or the machine busy
// elsewhere: then it stands for one ordinary frame, and the game goes on from where the player last saw it.
TEST(FrameLoopTest, AStalledWindowDoesNotFastForwardTheGame) {
    constexpr double kOrdinaryFrame = 1.0 / 60;
    const struct {
        Pacer::Clock::duration sinceLastFrame;
        double covered;  // seconds
    } cases[] = {{16ms, 0.016}, {240ms, 0.24}, {250ms, kOrdinaryFrame}, {5min, kOrdinaryFrame}};

    Pacer pacer;
    Pacer::Clock::time_point now = Pacer::Clock::time_point{} + 1h;
    EXPECT_NEAR(pacer.BeginFrame(now, 60), kOrdinaryFrame, 1e-9) << "the first frame";
    for (const auto& [sinceLastFrame, covered] : cases) {
        now += sinceLastFrame;
        EXPECT_NEAR(pacer.BeginFrame(now, 60), covered, 1e-9) << (sinceLastFrame / 1.0ms) << " ms";
        // No burst of frames to make up for those lost.
        EXPECT_GT(pacer.Due(), now);
    }

    // Whatever the frame loop hands it, the game moves on by a third of a second at most.
    Clock clock;
    clock.BeginFrame(5.0);
    EXPECT_DOUBLE_EQ(clock.Now(), 1.0 / 3);
}

class DisplayTest : public WorldTest {
protected:
    // As on a machine with no desktop at all. Each test has a process of its own under ctest, so the shared
    // display is made here.
    DisplayTest() {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
            if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
            unsetenv(name);
        }
    }
    ~DisplayTest() override {
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::string>> saved_;
};

bool IsSky(Color color) {
    return color.b > color.r && color.b > color.g;
}

TEST_F(DisplayTest, PhotographsTheCourseWithNoDisplayAtAll) {
    app::Display& display = SharedDisplay();
    Use<Content>().LoadScene("course");
    RunSeconds(0.5);
    for (const int quality : {Graphics::kLowQuality, Graphics::kHighQuality}) {
        Use<Graphics>().SetQualityLevel(quality);
        const Picture picture = display.Capture();
        ASSERT_EQ(picture.width, 540);
        ASSERT_EQ(picture.height, 960);
        // The sky above, and the course in front of it below.
        EXPECT_TRUE(IsSky(picture.At(270, 900))) << "quality " << quality;
        EXPECT_FALSE(IsSky(picture.At(270, 300))) << "quality " << quality;
    }
}

}  // namespace
}  // namespace engine
