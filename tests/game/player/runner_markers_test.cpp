/*
 * Checks which debug markers the runner and a dog draw, and where. A test builds a world or scene
 * whose settings switch a marker on or off, gathers the marks from Markers in one call and sorts
 * them by kind: boxes, solids and lines. Positions are then compared with the runner's own
 * position or with the dog's place in the scene, so an offset or a turn that goes wrong shows up
 * as a shifted or misdirected mark.
 */
#include <algorithm>

#include "engine/render/markers.h"
#include "game/ai/dog_scene.h"
#include "support/runner_test.h"

namespace game {
namespace {

class RunnerMarkersTest : public RunnerTest {};

// The solid boxes among the markers.
std::vector<Markers::Mark> Boxes(const std::vector<Markers::Mark>& marks) {
    std::vector<Markers::Mark> boxes;
    std::ranges::copy_if(marks, std::back_inserter(boxes),
                         [](const Markers::Mark& mark) { return mark.kind == Markers::Kind::Box; });
    return boxes;
}

TEST_F(RunnerMarkersTest, TheRunnerShowsItsPreviewCubeAndShapeOnlyWhenAskedAndAlwaysThePawOfTheHookThrow) {
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "with the preview" : "without it");
        NewWorld();
        StartCourse("",
                    Text("at: [2, 1, 0], Player: {acceleration: 0, previewMesh: Cone, showPreview: ",
                         preview ? "true" : "false", "}, HookController: {hookIKOffset: [0.4, 1.4, 0.2]}"));
        // The marks come from a fresh world in each pass, so the counts below are 0 or 1 for this
        // setting alone.
        const std::vector<Markers::Mark> marks = Use<Markers>().Gather();
        const std::vector<Markers::Mark> boxes = Boxes(marks);
        std::vector<Markers::Mark> solids;
        std::ranges::copy_if(marks, std::back_inserter(solids),
                             [](const Markers::Mark& mark) { return mark.kind == Markers::Kind::Solid; });
        // The counts are asserted, not just expected, because the block below reads element 0 of
        // both lists.
        ASSERT_EQ(boxes.size(), preview ? 1u : 0u);
        ASSERT_EQ(solids.size(), preview ? 1u : 0u);
        if (preview) {
            EXPECT_THAT(boxes[0].from, IsNear(Position() + Vec3{0, -0.5f, 0}));
            EXPECT_THAT(boxes[0].to, IsNear(kOne));
            EXPECT_EQ(boxes[0].color, (Color{1, 0, 0, 1}));
            // The preview shape stands on the runner's feet and turns with it.
            EXPECT_EQ(solids[0].shape, ShapeKind::Cone);
            EXPECT_THAT(solids[0].from, IsNear(Position()));
            EXPECT_THAT(solids[0].to, IsNear(kOne));
            EXPECT_EQ(solids[0].color, (Color{0, 1, 0, 1}));
            EXPECT_THAT(solids[0].turn * kForward, IsNear(kRight));
        }
        // The hook offset is added along the world axes, although the runner itself is turned
        // towards kRight.
        const Vec3 paw = Position() + Vec3{0.4f, 1.4f, 0.2f};
        // One line that starts 0.2 from the paw is enough to count as the ring.
        const bool pawRing = std::ranges::any_of(marks, [&](const Markers::Mark& mark) {
            return mark.kind == Markers::Kind::Line && std::abs(Distance(mark.from, paw) - 0.2f) < 1e-4f;
        });
        EXPECT_TRUE(pawRing);
    }
}

TEST_F(RunnerMarkersTest, ADogWithItsMarkerOnShowsItsBodyAndHeadTurnedWithIt) {
    LoadScene(
        kDogStreet +
        "- {use: dog, name: Rex, at: [5, 0, 0], turn: [0, 90, 0], target: Paths, AI_Dog: {drawDog: true}}\n"
        "- {use: dog, name: Quiet, at: [9, 0, 0], target: Paths}\n");
    const std::vector<Markers::Mark> boxes = Boxes(Use<Markers>().Gather());
    // Two boxes are Rex's body and then its head; Quiet, which leaves drawDog out, adds none.
    ASSERT_EQ(boxes.size(), 2u);
    // The dog faces +x, so its head lies half a metre further along x.
    EXPECT_THAT(boxes[0].from, IsNear({5, 0.5f, 0}));
    EXPECT_EQ(boxes[0].color, (Color{1, 0, 0, 1}));
    EXPECT_THAT(boxes[1].from, IsNear({5.5f, 1, 0}));
    EXPECT_THAT(boxes[1].to, IsNear({0.5f, 0.25f, 0.75f}));
    EXPECT_THAT(boxes[1].turn * kForward, IsNear(kRight));
}

}  // namespace
}  // namespace game
