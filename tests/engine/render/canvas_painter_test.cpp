/*
 * Loads small canvases written as YAML, runs a frame, captures the shared display and compares
 * pixels with values worked out by hand. A child's place counts from the middle of the canvas with
 * y upwards, and pixel rows count from the bottom, so an object at (x, y) has its middle at pixel
 * (270 + x, 480 + y). Photograph loads, draws and captures in that order; the button test then
 * feeds the pointer and captures again by itself.
 */
#include "engine/render/canvas_painter.h"

#include "engine/core/input.h"
#include "support/shared_display.h"
#include "support/world_test.h"

namespace engine {
namespace {

// Photographs a canvas whose objects stand on a black ground, at 540 x 960.
class CanvasPainterTest : public WorldTest {
protected:
    // The children are pasted into a YAML list after the ground, which puts them on top of it.
    // They must be entries parted by commas, with none after the last.
    Picture Photograph(const std::string& children) {
        LoadScene("- {name: Screen, Canvas: {}, children: [{name: Ground, Image: {color: \"#000000\"}}, " +
                  children + "]}");
        RunFrames(1);
        return SharedDisplay().Capture();
    }
};

TEST_F(CanvasPainterTest, ImagesShowTheirFilledShareRoundedCornersGroupOpacityAndOnlyWhatTheirClipHolds) {
    const Picture picture = Photograph(R"(
        {name: Bar, at: [0, 300, 0], Rectangle: {size: [400, 40]}, Image: {fillAmount: 0.5}},
        {name: Column, at: [-200, 0, 0], Rectangle: {size: [40, 400]}, Image: {fillAmount: 0.25, fillDirection: Up}},
        {name: Disc, at: [100, 0, 0], Rectangle: {size: [200, 200]}, Image: {radius: 100}},
        {name: Faded, at: [0, -200, 0], Rectangle: {size: [100, 100]}, CanvasGroup: {opacity: 0.5},
         children: [{name: Box, Image: {}}]},
        {name: Window, at: [150, -350, 0], Rectangle: {size: [100, 100]}, Clip: {},
         children: [{name: Large, Rectangle: {size: [300, 300]}, Image: {}}]})");
    // The bar spans x 70 to 470 and is filled up to 270, so 120 is lit and 420 is not. The column
    // spans y 280 to 680 and is filled up to 380. Pixel (280, 390) is 90 by 90 from the disc's
    // middle, about 127 away and so beyond its radius of 100. The clip spans y 80 to 180, while
    // its child would cover (420, 30) if it were not cut.
    const struct {
        int x, y;
        float brightness;
        const char* what;
    } probes[] = {
        {120, 780, 1, "the filled half of the bar"},
        {420, 780, 0, "the empty half"},
        {70, 330, 1, "the filled bottom of the column"},
        {70, 630, 0, "its empty top"},
        {370, 480, 1, "the middle of the disc"},
        {280, 390, 0, "the disc's rounded corner"},
        {270, 280, 0.5f, "half opacity"},
        {420, 130, 1, "inside the clip"},
        {420, 30, 0, "outside it"},
    };
    for (const auto& probe : probes) {
        EXPECT_NEAR(picture.At(probe.x, probe.y).r, probe.brightness, 0.02f) << probe.what;
    }
}

TEST_F(CanvasPainterTest, ATextIsSetInItsColourWithItsOutlineAndStaysInItsRectangle) {
    const Picture picture = Photograph(R"(
        {name: Label, Rectangle: {size: [400, 120]},
         TextLabel: {text: "Hello", size: 80, color: "#ffffff", outline: 4, outlineColor: "#ff0000"}})");
    int letters = 0, outline = 0, outside = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color color = picture.At(x, y);
            // Half the rectangle is 200 by 60; the 5 pixels more on each side tolerate ink just
            // past its edge.
            const bool inside = std::abs(x - 270) <= 205 && std::abs(y - 480) <= 65;
            if (!inside) outside += color.r > 0.05f;
            // Letters and outline are both full in red, so green tells them apart. Blended pixels
            // between the two limits count as neither.
            if (inside && color.g > 0.9f) ++letters;
            if (inside && color.r > 0.9f && color.g < 0.1f) ++outline;
        }
    }
    EXPECT_GT(letters, 1000);
    EXPECT_GT(outline, 300);
    EXPECT_EQ(outside, 0);
}

// While it is held down a button is drawn smaller about its middle and darker, with what lies on it; let go,
// it is as it was.
TEST_F(CanvasPainterTest, AButtonHeldDownIsDrawnSmallerAndDarker) {
    Picture picture = Photograph(R"(
        {name: Key, Rectangle: {size: [200, 200]}, Image: {}, Button: {pressedScale: 0.5},
         children: [{name: Mark, at: [0, 60, 0], Rectangle: {size: [40, 40]}, Image: {color: "#ff0000"}}]})");
    EXPECT_NEAR(picture.At(270, 480).g, 1, 0.02f) << "the key, unpressed";
    EXPECT_NEAR(picture.At(270 + 80, 480).g, 1, 0.02f) << "near its edge";
    EXPECT_NEAR(picture.At(270, 480 + 60).r, 1, 0.02f) << "the mark on it";

    Pointer().Press(Pointer().ScreenSize() / 2);
    RunFrames(1);
    picture = SharedDisplay().Capture();
    // The key's half width falls from 100 to 50, so the pixel 80 from its middle now shows the
    // ground, and the mark's middle comes down from 60 to 30 above the key's.
    EXPECT_NEAR(picture.At(270, 480).g, 0.85f, 0.03f) << "the key, held down";
    EXPECT_NEAR(picture.At(270 + 80, 480).g, 0, 0.02f) << "where its edge was";
    EXPECT_NEAR(picture.At(270, 480 + 30).r, 0.85f, 0.03f) << "the mark, halfway in and darker too";
    // No green here means the mark is seen and not the white key around it.
    EXPECT_NEAR(picture.At(270, 480 + 30).g, 0, 0.02f);

    Pointer().Release();
    RunFrames(1);
    picture = SharedDisplay().Capture();
    EXPECT_NEAR(picture.At(270 + 80, 480).g, 1, 0.02f) << "let go";
}

// A clip inside another shows only what both hold.
TEST_F(CanvasPainterTest, AClipWithinAClipShowsOnlyWhereTheyOverlap) {
    const Picture picture = Photograph(R"(
        {name: Outer, Rectangle: {size: [200, 200]}, Clip: {},
         children: [{name: Inner, at: [100, 100, 0], Rectangle: {size: [200, 200]}, Clip: {},
                     children: [{name: Large, Rectangle: {size: [500, 500]}, Image: {}}]}]})");
    // The outer clip spans x 170 to 370 and y 380 to 580, the inner one x 270 to 470 and y 480 to
    // 680. The large image reaches all four points, so a dark one is the work of the clips.
    const struct {
        int x, y;
        float brightness;
        const char* what;
    } probes[] = {
        {320, 530, 1, "in both"},
        {220, 430, 0, "in the outer one alone"},
        {420, 630, 0, "in the inner one alone"},
        {220, 630, 0, "in neither"},
    };
    for (const auto& probe : probes) {
        EXPECT_NEAR(picture.At(probe.x, probe.y).r, probe.brightness, 0.02f) << probe.what;
    }
}

}  // namespace
}  // namespace engine
