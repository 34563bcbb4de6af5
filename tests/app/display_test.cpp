#include "app/display.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/content.h"
#include "engine/content/field_table.h"
#include "engine/render/graphics.h"
#include "engine/render/markers.h"
#include "engine/ui/canvas_input.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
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

// Marks where it stands for whoever makes levels: a line, a box, a ball and a solid disc, below it.
class Signpost final : public Component {
public:
    void DrawMarkers(Markers& markers) const override {
        const Vec3 at = Object().Position();
        markers.Line(at + Vec3{-2, 0, 0}, at + Vec3{2, 0, 0}, Color{0, 1, 0, 1});
        markers.Box(at + Vec3{-1.5f, -2, 0}, {0.6f, 0.6f, 0.6f}, Color{0, 0, 1, 1});
        markers.Sphere(at + Vec3{1.5f, -2, 0}, 0.3f, Color{1, 1, 0, 1});
        markers.Solid(ShapeKind::Cylinder, at + Vec3{0, -3, 0}, {0.6f, 0.6f, 0.6f}, Color{1, 0, 1, 1});
    }
};

// Seen from 10 in front at the usual field of view, a unit of the world is 83 pixels across.
Vec2 PixelOf(Vec2 world) {
    return Vec2{270, 480} + world * 83.1f;
}

// What the window hears reaches the canvas: text and Backspace for the field that has the keyboard, Enter to
// let it go, and the mouse wheel for the list under the pointer.
TEST_F(DisplayTest, KeysAndTheWheelReachTheCanvasThroughTheWindow) {
    app::Display& display = SharedDisplay();
    LoadScene(R"(
- name: Screen
  Canvas: {}
  children:
    - {name: Field, at: [0, 200, 0], Rectangle: {size: [200, 50]}, TextLabel: {}, TextInput: {label: ., maxLength: 5}}
    - name: List
      at: [0, -200, 0]
      Rectangle: {size: [200, 200]}
      Clip: {}
      ScrollView: {content: Rows}
      children:
        - name: Rows
          Rectangle: {anchor: Top, pivot: [0.5, 1], size: [200, 0]}
          Layout: {columns: 1, cell: [0, 100], fitHeight: true}
          children: [{repeat: 6, name: "${i}"}]
)");
    const auto deliver = [&](SDL_Event event) {
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        ASSERT_TRUE(display.AwaitFrame(60, app::Display::Input::Deliver));
        RunFrames(1);
    };
    const auto key = [](SDL_Keycode code) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = code;
        return event;
    };
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "abc");

    const Vec2 screen = Pointer().ScreenSize();
    Pointer().Press({screen.x / 2, screen.y / 2 + 200});
    Pointer().Release();
    RunFrames(1);
    ASSERT_TRUE(Use<CanvasInput>().IsTyping());
    deliver(text);
    deliver(key(SDLK_BACKSPACE));
    EXPECT_EQ(Find<TextInput>("Field").Value(), "ab");
    deliver(key(SDLK_RETURN));
    EXPECT_FALSE(Use<CanvasInput>().IsTyping());
    deliver(text);
    EXPECT_EQ(Find<TextInput>("Field").Value(), "ab");

    ScrollView& list = Find<ScrollView>("List");
    EXPECT_EQ(list.VerticalPosition(), 1);
    Pointer().MoveTo({screen.x / 2, screen.y / 2 - 200});
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    wheel.wheel.preciseY = -1;
    deliver(wheel);
    EXPECT_LT(list.VerticalPosition(), 1);
}

// A window made another size, as `set screen` does for a run in a window, tells the pointer in its next
// frame.
TEST_F(DisplayTest, AResizedWindowGivesThePointerItsNewSize) {
    app::Display& display = SharedDisplay();
    ASSERT_TRUE(display.AwaitFrame(60, app::Display::Input::Ignore));
    const Vec2 before = Pointer().ScreenSize();
    display.Resize({360, 640});
    ASSERT_TRUE(display.AwaitFrame(60, app::Display::Input::Ignore));
    EXPECT_EQ(Pointer().ScreenSize(), (Vec2{360, 640}));
    display.Resize(before);
    ASSERT_TRUE(display.AwaitFrame(60, app::Display::Input::Ignore));
    EXPECT_EQ(Pointer().ScreenSize(), before);
}

TEST_F(DisplayTest, LinesAreDrawnThroughTheirPointsAndMarkersOnlyWhileTheyAreShown) {
    app::Display& display = SharedDisplay();
    Register<Signpost>();
    LoadScene(R"(
- {name: Eye, at: [0, 0, -10], Camera: {background: "#000000", postProcessing: false}}
- {name: Cord, Line: {points: [[-2, 4, 0], [2, 4, 0]], width: 0.3, color: "#ff0000"}}
- {name: Held, at: [0, 2.5, 0], Line: {points: [[-2, 0, 0], [0, 0.5, 0], [2, 0, 0]], local: true, width: 0.3,
                                      color: "#ff0000"}}
- {name: Strung, Line: {through: [Left, Right], width: 0.3, color: "#ff0000"}}
- {name: Left, at: [-2, 1, 0]}
- {name: Right, at: [2, 1, 0]}
- {name: Post, at: [0, -1, 0], Signpost: {}}
)");
    RunFrames(1);
    const auto colorAt = [](const Picture& picture, Vec2 world) {
        const Vec2 pixel = PixelOf(world);
        return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    const auto isRed = [](Color color) { return color.r > 0.3f && color.g < 0.1f && color.b < 0.1f; };

    Picture picture = display.Capture();
    for (const Vec2 on : {Vec2{0, 4}, Vec2{-1.5f, 4}, Vec2{1.5f, 4}, Vec2{0, 3}, Vec2{-1, 2.75f}, Vec2{0, 1}})
        EXPECT_TRUE(isRed(colorAt(picture, on))) << "on a line at " << on.x << ", " << on.y;
    for (const Vec2 off : {Vec2{0, 4.4f}, Vec2{2.4f, 4}, Vec2{0, 2.5f}, Vec2{0, 1.4f}, Vec2{2.4f, 1}})
        EXPECT_FALSE(isRed(colorAt(picture, off))) << "beside the lines at " << off.x << ", " << off.y;
    EXPECT_LT(colorAt(picture, {0, -1}).g, 0.05f) << "no markers";

    // A line through objects follows them.
    Find("Right").SetPosition({2, 0, 0});
    RunFrames(1);
    picture = display.Capture();
    EXPECT_TRUE(isRed(colorAt(picture, {1.5f, 0.125f})));
    EXPECT_FALSE(isRed(colorAt(picture, {1.5f, 1})));

    Use<Markers>().shown = true;
    RunFrames(1);
    picture = display.Capture();
    const struct {
        Vec2 at;
        Color color;
        const char* what;
    } marks[] = {
        {{0, -1}, {0, 1, 0, 1}, "the line"},     {{-1.5f, -3}, {0, 0, 1, 1}, "the box"},
        {{1.5f, -3}, {1, 1, 0, 1}, "the ball"},  {{0, -4}, {1, 0, 1, 1}, "the solid"},
        {{0, -3}, {0, 0, 0, 1}, "between them"},
    };
    for (const auto& [at, color, what] : marks) {
        const Color seen = colorAt(picture, at);
        EXPECT_NEAR(seen.r, color.r, 0.05f) << what;
        EXPECT_NEAR(seen.g, color.g, 0.05f) << what;
        EXPECT_NEAR(seen.b, color.b, 0.05f) << what;
    }
}

}  // namespace
}  // namespace engine
