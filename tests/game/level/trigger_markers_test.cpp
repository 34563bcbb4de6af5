#include <algorithm>

#include "engine/render/markers.h"
#include "game/prelude.h"
#include "support/world_test.h"

namespace game {
namespace {

class TriggerMarkersTest : public WorldTest {};

TEST_F(TriggerMarkersTest, ATriggerOutlinesItsZoneInGreen) {
    LoadScene(R"(
- {name: Sign, at: [10, 1, 0], BoxCollider: {size: [2, 4, 6], isTrigger: true}, AttentionSignTrigger: {}}
- {name: Bare, at: [20, 0, 0], AttentionSignTrigger: {}}
)");
    const std::vector<Markers::Mark>& marks = Use<Markers>().Gather();
    ASSERT_EQ(marks.size(), 12u);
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
    EXPECT_THAT(outline.min, IsNear({9, -1, -3}));
    EXPECT_THAT(outline.max, IsNear({11, 3, 3}));
}

}  // namespace
}  // namespace game
