/*
 * Loads small scenes of triggers, gathers what they draw through Markers and compares it with the
 * expected shapes. A mark is either a line, with its two ends in `from` and `to`, or a solid,
 * which keeps its centre in `from` and its size in `to`. A box zone is outlined by its 12 edges,
 * so the number of lines tells whether a zone was drawn and whether anything was drawn besides.
 * Marks are gathered straight after loading, without running a frame.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/markers.h"
#include "game/prelude.h"
#include "support/world_test.h"

namespace game {
namespace {

class TriggerMarkersTest : public WorldTest {};

TEST_F(TriggerMarkersTest, ATriggerOutlinesItsZoneInGreen) {
    // Bare has no collider and thus no zone to outline; the 12 marks expected below are the edges
    // of Sign's box alone.
    LoadScene(R"(
- {name: Sign, at: [10, 1, 0], BoxCollider: {size: [2, 4, 6], isTrigger: true}, AttentionSignTrigger: {}}
- {name: Bare, at: [20, 0, 0], AttentionSignTrigger: {}}
)");
    const std::vector<Markers::Mark>& marks = Use<Markers>().Gather();
    ASSERT_EQ(marks.size(), 12u);
    // The bounds start from a real end point. Starting from zero would pull the minimum on x down
    // to 0, where 9 is expected.
    Bounds outline{marks[0].from, marks[0].from};
    for (const Markers::Mark& mark : marks) {
        EXPECT_EQ(mark.color, (Color{0, 1, 0, 1}));
        for (const Vec3 end : {mark.from, mark.to}) {
            outline.min = {std::min(outline.min.x, end.x), std::min(outline.min.y, end.y),
                           std::min(outline.min.z, end.z)};
            outline.max = {std::max(outline.max.x, end.x), std::max(outline.max.y, end.y),
                           std::max(outline.max.z, end.z)};
        }
    }
    // Centre (10, 1, 0) and half of the size, (1, 2, 3), give these corners: 10 - 1 = 9, 1 - 2 =
    // -1, 0 - 3 = -3, and likewise upwards.
    EXPECT_THAT(outline.min, IsNear({9, -1, -3}));
    EXPECT_THAT(outline.max, IsNear({11, 3, 3}));
}

// The points that a set piece hands the runner, drawn over or in place of its zone.
TEST_F(TriggerMarkersTest, SetPiecesMarkTheirPoints) {
    constexpr Color kGreen{0, 1, 0, 1};
    constexpr Color kRed{1, 0, 0, 1};
    constexpr Color kWhite{1, 1, 1, 1};
    // Colours are compared for exact equality, so these fractions must be the very floats that the
    // coin draws with.
    constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
    constexpr const char* kZone = "BoxCollider: {size: [2, 4, 6], isTrigger: true}";
    // One expected mark that is not a line. The solids of a case are listed in the order in which
    // the piece draws them, since they are compared by index.
    struct Solid {
        Markers::Kind kind;
        Vec3 center, size;
        Color color;
    };
    // A count of 12 lines is the zone's outline alone. The corridor has 14: three move points in a
    // row leave two gaps to join, 12 + 2. The wall climb draws no line although it has a zone, and
    // of its four limbs only the two with their use flag set, the left hand and the right foot,
    // get a sphere.
    const struct {
        const char* name;
        std::string scene;
        size_t lines;
        std::vector<Solid> solids;
    } cases[] = {
        {"hold-jump",
         Text("- {name: Piece, at: [10, 1, 0], ", kZone, ", HoldJumpTrigger: {snapPoint: Snap}}\n",
              "- {name: Snap, at: [12, 2, 0]}\n"),
         12,
         {{Markers::Kind::Sphere, {12, 2, 0}, kOne * 0.4f, kGreen}}},
        {"hook",
         Text("- {name: Piece, at: [10, 1, 0], ", kZone,
              ", HookTrigger: {hookPoint: Hook, hookDropPoint: Drop}}\n",
              "- {name: Hook, at: [14, 6, 0]}\n- {name: Drop, at: [18, 3, 0]}\n"),
         12,
         {{Markers::Kind::Sphere, {14, 6, 0}, kOne * 0.4f, kGreen},
          {Markers::Kind::Sphere, {18, 3, 0}, kOne * 0.4f, kRed}}},
        {"corridor",
         Text("- {name: Piece, at: [10, 1, 0], ", kZone,
              ", RentalCorridorTrigger: {endPoint: End, boxesMovePoints: [A, B, C]}}\n",
              "- {name: A, at: [30, 0, 0]}\n- {name: B, at: [25, 0, 0]}\n- {name: C, at: [20, 0, 1]}\n",
              "- {name: End, at: [32, 0, 0]}\n"),
         14,
         {{Markers::Kind::Sphere, {30, 0, 0}, kOne * 0.4f, kGreen},
          {Markers::Kind::Sphere, {25, 0, 0}, kOne * 0.4f, kGreen},
          {Markers::Kind::Sphere, {20, 0, 1}, kOne * 0.4f, kGreen},
          {Markers::Kind::Sphere, {32, 0, 0}, kOne * 0.4f, kRed}}},
        {"wall climb, a hand and a foot",
         Text("- {name: Piece, at: [10, 1, 0], ", kZone,
              ", WallClimbTrigger: {grabPos: Grab, useLeftHand: true, leftHand: LeftHand, rightHand: "
              "RightHand, "
              "leftFoot: LeftFoot, useRightFoot: true, rightFoot: RightFoot}}\n",
              "- {name: Grab, at: [11, 3, 0]}\n- {name: LeftHand, at: [11, 4, 1]}\n",
              "- {name: RightHand, at: [11, 4, -1]}\n- {name: LeftFoot, at: [11, 2, 1]}\n",
              "- {name: RightFoot, at: [11, 2, -1]}\n"),
         0,
         {{Markers::Kind::Box, {11, 3, 0}, {0.6f, 1.2f, 0.6f}, kWhite},
          {Markers::Kind::Sphere, {11, 4, 1}, kOne * 0.2f, kGreen},
          {Markers::Kind::Sphere, {11, 2, -1}, kOne * 0.4f, kGreen}}},
        {"coin",
         "- {use: coin, at: [5, 0, 0]}\n",
         0,
         {{Markers::Kind::Sphere, {5, 0, 0}, kOne * 0.5f, kYellow}}},
    };
    for (const auto& [name, scene, lines, solids] : cases) {
        SCOPED_TRACE(name);
        NewWorld();
        LoadScene(scene);
        // Taken as a copy, because the lines are erased from it below.
        std::vector<Markers::Mark> marks = Use<Markers>().Gather();
        const auto isLine = [](const Markers::Mark& mark) { return mark.kind == Markers::Kind::Line; };
        // Lines are only counted here, then dropped, so that the remaining marks line up with
        // `solids` whatever order lines and solids were drawn in.
        EXPECT_EQ(static_cast<size_t>(std::ranges::count_if(marks, isLine)), lines);
        std::erase_if(marks, isLine);
        // Fatal on a mismatch, since the loop indexes both lists by the same i.
        ASSERT_EQ(marks.size(), solids.size());
        for (size_t i = 0; i < solids.size(); ++i) {
            EXPECT_EQ(marks[i].kind, solids[i].kind);
            EXPECT_THAT(marks[i].from, IsNear(solids[i].center));
            EXPECT_THAT(marks[i].to, IsNear(solids[i].size));
            EXPECT_EQ(marks[i].color, solids[i].color);
        }
    }
}

// The parachute's move point, as a wire ball beside the zone's outline.
TEST_F(TriggerMarkersTest, AParachuteZoneRingsItsMovePoint) {
    LoadScene(R"(
- {name: Piece, at: [10, 1, 0], BoxCollider: {size: [2, 4, 6], isTrigger: true},
   ParachuteTrigger: {parachute: Glider, spline: Path, movePoint: Move}}
- {name: Glider}
- {name: Move, at: [16, 1, 0]}
- {name: Path, at: [16, 1, 0], Spline: {points: [[0, 0, 0], [10, -5, 0]]}}
)");
    const std::vector<Markers::Mark>& marks = Use<Markers>().Gather();
    // The first 12 are the zone's edges and the other 72 make up the ball; the loop below relies
    // on the outline coming first.
    ASSERT_EQ(marks.size(), 12u + 72u);
    for (size_t i = 12; i < marks.size(); ++i) {
        EXPECT_EQ(marks[i].kind, Markers::Kind::Line);
        // Each line of the ball starts on its surface, 0.25 from the move point; the tolerance
        // allows for float rounding on the circles.
        EXPECT_NEAR(Length(marks[i].from - Vec3{16, 1, 0}), 0.25f, 1e-4f);
    }
}

}  // namespace
}  // namespace game
