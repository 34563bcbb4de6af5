/*
 * Checks that the BannerVideoCam stays at its player's x and z plus Offset while its height comes
 * from baseY.
 */
#include "game/foundation/development_aids.h"

#include "support/world_test.h"

namespace game {
namespace {

class DevelopmentAidsTest : public WorldTest {};

TEST_F(DevelopmentAidsTest, TheBannerCameraFollowsThePlayerAtAFixedHeightEachStep) {
    LoadScene(R"(
- {name: Dog, at: [3, 2, 0], RigidBody: {}, SphereCollider: {radius: 0.3}}
- {name: Cam, at: [0, 0, 0], BannerVideoCam: {player: Dog, Offset: [1, 5, -10], baseY: 4}}
)");
    RunSteps(1);
    const Vec3 dog = Find("Dog").Position();
    // The 5 in Offset has no part here: the dog at (3, y, 0) puts the camera at (4, 4, -10).
    EXPECT_THAT(Find("Cam").Position(), IsNear({dog.x + 1, 4, dog.z - 10}));
    RunSteps(10);
    EXPECT_LT(Find("Dog").Position().y, dog.y);  // it falls, and the camera keeps its height
    EXPECT_THAT(Find("Cam").Position(), IsNear({Find("Dog").Position().x + 1, 4, -10}, 0.05f));
}

}  // namespace
}  // namespace game
