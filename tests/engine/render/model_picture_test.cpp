/*
 * Tests images whose content is a rendered 3D view: a sprite made from a model template, and the
 * live view of a scene camera. Each test loads a canvas, runs a frame and compares captured
 * pixels, where an object at (x, y) on the canvas has its middle at pixel (270 + x, 480 + y).
 */
#include "engine/render/model_sprite.h"
#include "support/shared_display.h"
#include "support/world_test.h"

namespace engine {
namespace {

// Photographs a canvas on a black ground, at 540 x 960, with a white box at the bottom that is drawn last.
class ModelPictureTest : public WorldTest {
protected:
    Picture Photograph(const std::string& children) {
        LoadScene("- {name: Screen, Canvas: {}, children: [{name: Ground, Image: {color: \"#000000\"}}, " +
                  children + ", {name: Last, at: [0, -400, 0], Rectangle: {size: [100, 100]}, Image: {}}]}");
        RunFrames(1);
        return SharedDisplay().Capture();
    }
    static float Red(const Picture& picture, int x, int y) { return picture.At(x, y).r; }
};

TEST_F(ModelPictureTest, AModelSpriteIsAPictureOfItsTemplateThatJustHoldsIt) {
    AddFile("templates/test-pillar.yaml",
            "name: Pillar\nShape: {kind: Box, size: [1, 2, 1], at: [0, 1, 0], color: \"#ff0000\", glow: 1}");
    const Picture picture = Photograph(R"(
        {name: Icon, Rectangle: {size: [200, 200]},
         Image: {sprite: {type: ModelSprite, model: test-pillar, view: [0, 180, 0]}}})");
    // The pillar is twice as tall as it is wide, and fills the height of the picture but for a margin.
    const struct {
        int x, y;
        float red;
        const char* what;
    } probes[] = {
        {270, 480, 1, "the middle"},
        {270, 570, 1, "near the top"},
        {270, 390, 1, "near the bottom"},
        {270, 585, 0, "above the top"},
        {320, 480, 0, "beside it"},
        {300, 480, 1, "within its width"},
        {270, 80, 1, "an image drawn after the picture"},
    };
    for (const auto& probe : probes)
        EXPECT_NEAR(Red(picture, probe.x, probe.y), probe.red, 0.05f) << probe.what;
}

TEST_F(ModelPictureTest, AnImageShowsWhatItsCameraSeesAndNothingWhileTheCameraIsOff) {
    // The text first closes the canvas's list of children and then adds the ball and the camera as
    // scene objects of their own, which is why this test does not go through Photograph.
    const std::string scene = R"(
        {name: Window, Rectangle: {size: [300, 300]}, Image: {camera: Eye}}]}
- {name: Ball, at: [0, -100, 0], Shape: {kind: Sphere, size: [1, 1, 1], color: "#ff0000", glow: 1}}
- {name: Eye, at: [0, -100, -5], Camera: {role: ForImages, background: "#00ff00", postProcessing: false}})";
    LoadScene("- {name: Screen, Canvas: {}, children: [{name: Ground, Image: {color: \"#000000\"}}, " +
              scene);
    RunFrames(1);
    Picture picture = SharedDisplay().Capture();
    EXPECT_NEAR(picture.At(270, 480).r, 1, 0.05f) << "the ball, in the middle";
    // The image spans x 120 to 420 and y 330 to 630, so this point is just inside its corner,
    // clear of the ball.
    EXPECT_NEAR(picture.At(135, 350).g, 1, 0.05f) << "the camera's background, in a corner of the image";
    EXPECT_NEAR(picture.At(60, 480).g, 0, 0.05f) << "beside the image";

    Find("Eye").SetActive(false);
    RunFrames(1);
    picture = SharedDisplay().Capture();
    EXPECT_NEAR(picture.At(270, 480).r, 0, 0.05f) << "nothing while the camera is off";
    // Black here shows that neither the background nor the picture of the frame before is kept.
    EXPECT_NEAR(picture.At(135, 350).g, 0, 0.05f);
}

}  // namespace
}  // namespace engine
