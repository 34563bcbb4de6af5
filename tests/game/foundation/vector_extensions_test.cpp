/*
 * Checks the vector, camera and canvas helpers against results worked out by hand. The first tests
 * are pure arithmetic; the others need a world, because the random helpers draw from its generator
 * and the screen helpers read its camera and rectangles.
 */
#include "game/foundation/vector_extensions.h"

#include "engine/ui/rectangle.h"
#include "game/foundation/screen_extensions.h"
#include "support/world_test.h"

namespace game {
namespace {

using namespace Vector3Extensions;

TEST(VectorExtensionsTest, WithReplacesTheGivenComponentsAndKeepsTheRest) {
    // A given 0 still replaces the component; only an axis left out keeps its value, as y does in
    // the third case.
    const struct {
        Vec3 original;
        SomeAxes values;
        Vec3 expected;
    } cases[] = {
        {{1, 2, 3}, {.y = 5}, {1, 5, 3}},
        {{1, 2, 3}, {}, {1, 2, 3}},
        {{1, 2, 3}, {.x = 0, .z = -1}, {0, 2, -1}},
        {{1, 2, 3}, {.x = 7, .y = 8, .z = 9}, {7, 8, 9}},
    };
    for (const auto& c : cases) EXPECT_EQ(With(c.original, c.values), c.expected);
}

TEST(VectorExtensionsTest, SmallOperationsGiveTheirResults) {
    EXPECT_EQ(ToVector2({1, 2, 3}), (Vec2{1, 2}));
    EXPECT_EQ(Vector2Extensions::ToVector3({1, 2}, 3), (Vec3{1, 2, 3}));
    // The distance is a full step along the unit direction: (0, 3, 4) has length 5, so 10 units
    // reach (0, 6, 8).
    EXPECT_THAT(TowardsTarget({0, 0, 0}, {0, 3, 4}, 10), IsNear({0, 6, 8}));  // past the target
    EXPECT_EQ(TowardsTarget({1, 1, 1}, {1, 1, 1.000001f}, 10), (Vec3{1, 1, 1}));
    EXPECT_EQ(Vector2Extensions::TowardsTarget({1, 1}, {4, 5}, 10), (Vec2{7, 9}));
    EXPECT_EQ(GetMinOrMaxValue(ValueType::Min, {3, -2, 5}), -2);
    EXPECT_EQ(GetMinOrMaxValue(ValueType::Max, {3, -2, 5}), 5);
    // Each given limit works both ways, so y = -5 with a limit of 3 becomes -3; z has no limit and
    // passes through.
    EXPECT_EQ(GetClamped({5, -5, 5}, {.x = 2, .y = 3}), (Vec3{2, -3, 5}));
    // The second argument is a direction, not a point, and need not have length 1. A zero
    // direction gives back the line's start.
    EXPECT_THAT(NearestPointOnLine({0, 1, 0}, {2, 0, 0}, {5, 7, 3}), IsNear({5, 1, 0}));
    EXPECT_THAT(NearestPointOnLine({0, 1, 0}, {}, {5, 7, 3}), IsNear({0, 1, 0}));
}

using VectorRandomTest = WorldTest;

TEST_F(VectorRandomTest, WithRandomScalesEveryGivenFlagEvenAFalseOne) {
    // A range from 2 to 2 makes the factor exactly 2, so the results show which axes were scaled.
    const struct {
        AxisFlags flags;
        Vec3 expected;
    } cases[] = {
        {{.xyz = false}, {2, 4, 6}},
        {{.xyz = true, .y = false}, {2, 4, 6}},
        {{.y = false}, {1, 4, 3}},
        {{.x = true, .z = false}, {2, 2, 6}},
        {{}, {1, 2, 3}},
    };
    for (const auto& c : cases) EXPECT_EQ(WithRandom({1, 2, 3}, 2, 2, c.flags), c.expected);
}

TEST_F(VectorRandomTest, WithRandomDrawsFromTheWorldInTheOrderXYZ) {
    const Vec3 scaled = WithRandom({1, 10, 100}, 0.5f, 1.5f, {.xyz = true});
    // The new world restarts the random sequence, so the draws below repeat those made inside
    // WithRandom.
    NewWorld();
    const float x = Random().Float(0.5f, 1.5f), y = Random().Float(0.5f, 1.5f),
                z = Random().Float(0.5f, 1.5f);
    EXPECT_EQ(scaled, (Vec3{x, 10 * y, 100 * z}));
    EXPECT_NE(x, y);
}

TEST_F(VectorRandomTest, ScreenPointsAndExtentsGoThroughTheCamera) {
    LoadScene("[{name: View, at: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 5}}]");
    // An orthographic size of 5 is half the height, so 960 pixels span 10 units and 540 span
    // 5.625.
    EXPECT_THAT(Vector2Extensions::ToWorldPos({540, 960}), IsNear({5 * 540 / 960.0f, 5, -10}));
    EXPECT_THAT(Vector2Extensions::ToWorldPos({270, 480}), IsNear({0, 0, -10}));
    EXPECT_EQ(CameraExtensions::GetOrthographicWorldScreenHeight(Find<Camera>("View")), 10);
    EXPECT_FLOAT_EQ(CameraExtensions::GetOrthographicWorldScreenWidth(Find<Camera>("View")),
                    10 * 540 / 960.0f);
}

TEST_F(VectorRandomTest, SizeToParentFitsTheSpriteInsideItsParentLessThePadding) {
    LoadScene(R"(
        - name: Screen
          Canvas: {}
          children:
            - name: Frame
              Rectangle: {size: [400, 300]}
              children:
                - {name: Wide, Rectangle: {size: [10, 10]}, Image: {sprite: {size: [200, 100]}}}
                - {name: Tall, Rectangle: {size: [10, 10]}, Image: {sprite: {size: [100, 200]}}}
                - {name: Turned, turn: [0, 0, 270], Rectangle: {size: [10, 10]}, Image: {sprite: {size: [100, 200]}}}
                - {name: Blank, Rectangle: {size: [10, 10]}, Image: {}})");
    // Wide is bound by the frame's width, 400 by 200. Turned lies on its side, so its height runs
    // along that width and gives 200 by 400. Blank has no sprite and keeps its size.
    const struct {
        const char* image;
        float padding;
        Vec2 expected;
    } cases[] = {
        {"Wide", 0, {400, 200}},   {"Wide", 0.5f, {200, 100}}, {"Tall", 0, {150, 300}},
        {"Turned", 0, {200, 400}}, {"Blank", 0.5f, {10, 10}},
    };
    for (const auto& c : cases) {
        const Vec2 size = CanvasExtensions::SizeToParent(Find<Image>(c.image), c.padding);
        EXPECT_EQ(size, c.expected) << c.image;
        EXPECT_EQ(Find<Rectangle>(c.image).Extent(), c.expected) << c.image;
    }
}

}  // namespace
}  // namespace game
