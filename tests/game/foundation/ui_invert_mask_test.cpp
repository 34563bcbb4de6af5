/*
 * Draws one canvas and probes four pixels of the captured frame to check that a UIInvertMasker
 * cuts its round shape out of a UIInvertMasked image. The masker leaves no colour of its own in
 * the hole, and a plain image elsewhere keeps its colour.
 */
#include "game/foundation/ui_invert_mask.h"

#include "support/shared_display.h"
#include "support/world_test.h"

namespace game {
namespace {

using namespace engine;

using InvertMaskTest = WorldTest;

TEST_F(InvertMaskTest, TheMaskedImageHasAHoleInTheShapeOfTheInvisibleMasker) {
    LoadScene(R"(
- name: Screen
  Canvas: {}
  children:
    - {name: Ground, Image: {color: "#000000"}}
    - {name: Mark, Rectangle: {size: [200, 200]}, UIInvertMasker: {radius: 100, color: "#00ff00"}}
    - {name: Cover, Rectangle: {size: [400, 400]}, UIInvertMasked: {color: "#ff0000"}}
    - {name: Beside, at: [0, 300, 0], Rectangle: {size: [100, 100]}, Image: {color: "#0000ff"}}
)");
    RunFrames(1);
    const Picture picture = SharedDisplay().Capture();
    // The offsets are from the centre at (270, 480). The point (90, 90) away is about 127 from it,
    // beyond the radius of 100 yet inside the 200-wide box, so a square hole would fail there.
    const struct {
        int x, y;
        Color color;
        const char* what;
    } probes[] = {
        {270, 480, {0, 0, 0, 1}, "the hole, where the masker lies"},
        {270 + 150, 480, {1, 0, 0, 1}, "the masked image around it"},
        {270 + 90, 480 + 90, {1, 0, 0, 1}, "in the masker's box, outside its round shape"},
        {270, 780, {0, 0, 1, 1}, "a plain image, which the mark leaves alone"},
    };
    for (const auto& probe : probes) {
        const Color seen = picture.At(probe.x, probe.y);
        EXPECT_NEAR(seen.r, probe.color.r, 0.02f) << probe.what;
        EXPECT_NEAR(seen.g, probe.color.g, 0.02f) << probe.what;
        EXPECT_NEAR(seen.b, probe.color.b, 0.02f) << probe.what;
    }
}

}  // namespace
}  // namespace game
