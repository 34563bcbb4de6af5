#include "game/level/set_pieces/ground_yellow_sign.h"
#include "support/world_test.h"

namespace game {
namespace {

class GroundYellowSignTest : public WorldTest {};

// The sign leaves its stretched, tipped frame as a cube of the lesser of its stretched width and height,
// where it stood; the hint, when there is one, leaves it upright and unstretched, over the foot of the sign's
// component.
TEST_F(GroundYellowSignTest, TheSignLeavesItsFrameSquareAndTheHintStandsUprightOverIt) {
    const struct {
        const char* name;
        const char* frameScale;
        const char* hint;
        float side;
    } cases[] = {
        {"wider than high", "[2, 1.5, 0.5]", "Frame/Hint", 1.5f * 0.8f},
        {"higher than wide", "[1, 3, 4]", "Frame/Hint", 1 * 0.8f},
        {"without a hint", "[2, 1.5, 0.5]", "none", 1.5f * 0.8f},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        NewWorld();
        LoadScene(Text(R"(
- name: Stand
  at: [4, 0, 1]
  GroundYellowSign: {WarningSign: Frame/Sign, JumpText: )",
                       sample.hint, R"(}
  children:
    - name: Frame
      at: [1, 0.5, 0]
      turn: [0, 30, 20]
      scale: )",
                       sample.frameScale, R"(
      children:
        - {name: Sign, at: [0.5, 0, 0], scale: 0.8}
        - {name: Hint, at: [0.4, 1, 0.2], turn: [10, 0, 0]}
)"));
        SceneObject& sign = Find("Sign");
        SceneObject& hint = Find("Hint");
        const Vec3 signAt = sign.Position();
        const Vec3 hintAt = hint.Position();
        const Quat hintTurn = hint.Rotation();
        RunFrames(1);

        EXPECT_FALSE(sign.Parent());
        EXPECT_THAT(sign.LocalScale(), IsNear(Vec3{1, 1, 1} * sample.side));
        EXPECT_THAT(sign.Position(), IsNear(signAt));
        if (std::string_view(sample.hint) == "none") {
            EXPECT_TRUE(hint.Parent());
            EXPECT_THAT(hint.Position(), IsNear(hintAt));
            EXPECT_THAT(hint.Forward(), IsNear(hintTurn * kForward));
        } else {
            EXPECT_FALSE(hint.Parent());
            EXPECT_THAT(hint.Position(), IsNear({4, hintAt.y, hintAt.z}));
            EXPECT_THAT(hint.Forward(), IsNear(kForward));
            EXPECT_THAT(hint.Up(), IsNear(kUp));
            EXPECT_THAT(hint.LocalScale(), IsNear(kOne));
        }
    }
}

}  // namespace
}  // namespace game
