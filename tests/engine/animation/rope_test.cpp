#include "engine/animation/rope.h"

#include "engine/render/line.h"
#include "support/world_test.h"

namespace engine {
namespace {

using RopeTest = WorldTest;

// A rope 2 long, tied to a hook and pinned within reach of it: it lets go of its end while the pin is
// switched off, and the end falls from where it was until it hangs below the hook; switched on again, the pin
// takes the end back at once.
TEST_F(RopeTest, ThePinLetsGoOfTheRopesEndWhileItIsSwitchedOff) {
    LoadScene(R"(
- {name: Hook, at: [0, 5, 0], Line: {}, Rope: {pin: End, length: 2, segments: 8}}
- {name: End, at: [1.5, 5, 0], RopePin: {}}
)");
    const Line& line = Find<Line>("Hook");
    SceneObject& end = Find("End");
    RunSeconds(0.5);
    EXPECT_THAT(line.points.back(), IsNear({1.5f, 5, 0}));
    end.SetPosition({1, 4, 0});
    RunSeconds(0.5);
    EXPECT_THAT(line.points.back(), IsNear({1, 4, 0}));

    end.SetActive(false);
    RunFrames(1);
    EXPECT_THAT(line.points.back(), IsNear({1, 4, 0}, 0.01f)) << "it falls from rest";
    RunSeconds(3);
    EXPECT_THAT(line.points.back(), IsNear({0, 3, 0}, 0.1f));

    end.SetActive(true);
    RunFrames(1);
    EXPECT_THAT(line.points.back(), IsNear({1, 4, 0}));
}

}  // namespace
}  // namespace engine
