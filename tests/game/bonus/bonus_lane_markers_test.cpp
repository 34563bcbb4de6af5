#include <algorithm>
#include <vector>

#include "engine/render/markers.h"
#include "game/bonus/bonus_level_lines.h"
#include "support/world_test.h"

namespace game {
namespace {

// Three lanes that split into five, merge into two and end in one: whoever makes the level sees a line from
// each point to the point that it is linked to, drawn from where the points stand.
class BonusLaneMarkersTest : public WorldTest {};

TEST_F(BonusLaneMarkersTest, EachPointIsDrawnWithALineToItsLinkedPointOnTheNextLine) {
    LoadScene(R"(
- name: Lanes
  BonusLevelLines:
    Lines: [{Points: [A/P0, A/P1, A/P2]}, {Points: [B/P0, B/P1, B/P2, B/P3, B/P4]}, {Points: [C/P0, C/P1]}, {Points: [D/P0]}]
  children:
    - {name: A, children: [{name: P0, at: [0, 0, 2]}, {name: P1, at: [0, 0, 0]}, {name: P2, at: [0, 0, -2]}]}
    - name: B
      children: [{name: P0, at: [10, 0, 3]}, {name: P1, at: [10, 0, 1.5]}, {name: P2, at: [10, 0, 0]},
                 {name: P3, at: [10, 0, -1.5]}, {name: P4, at: [10, 0, -3]}]
    - {name: C, children: [{name: P0, at: [20, 0, 1]}, {name: P1, at: [20, 0, -1]}]}
    - {name: D, children: [{name: P0, at: [30, 0, 0]}]}
)");
    RunFrames(1);
    Find("A/P2").SetPosition({2, 0, -2});  // moved after the lanes were built

    Markers& markers = Use<Markers>();
    markers.shown = true;
    std::vector<std::pair<Vec3, Vec3>> lines;
    for (const Markers::Mark& mark : markers.Gather()) {
        if (mark.kind == Markers::Kind::Line) lines.emplace_back(mark.from, mark.to);
    }

    const std::vector<std::pair<Vec3, Vec3>> links = {
        {{0, 0, 2}, {10, 0, 3}},      {{0, 0, 0}, {10, 0, 1.5}},   {{2, 0, -2}, {10, 0, -1.5}},
        {{10, 0, 3}, {20, 0, 1}},     {{10, 0, 1.5}, {20, 0, -1}}, {{10, 0, 0}, {20, 0, -1}},
        {{10, 0, -1.5}, {20, 0, -1}}, {{10, 0, -3}, {20, 0, -1}},  {{20, 0, 1}, {30, 0, 0}},
        {{20, 0, -1}, {30, 0, 0}},
    };
    for (const auto& [from, to] : links) {
        const bool drawn = std::ranges::any_of(lines, [&](const auto& line) {
            return Length(line.first - from) < 1e-4f && Length(line.second - to) < 1e-4f;
        });
        EXPECT_TRUE(drawn) << Text("from ", from, " to ", to);
    }
}

}  // namespace
}  // namespace game
