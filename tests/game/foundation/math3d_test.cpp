/*
 * Checks the geometry of Math3d against values worked out by hand. The plain calculations are
 * tested without a world; the functions that move an object, use the shared work objects or read
 * the pointer run on a scene with an orthographic camera. The intersection functions fill
 * reference arguments and return whether there is a result, so the points are examined only after
 * a true answer.
 */
#include "game/foundation/math3d.h"

#include "game/foundation/vector_extensions.h"
#include "support/world_test.h"

namespace game {
namespace {

TEST(Math3dTest, ProjectPointOnLineSegmentStaysOnTheSegment) {
    // Points beyond an end give that end, and a segment of no length or almost none gives its
    // start. In the last case (4, 0, 7) lies 16 / 32 = 0.5 of the way along (4, 4, 0), so the
    // answer is (2, 2, 0).
    const struct {
        Vec3 from, to, point, expected;
    } cases[] = {
        {{0, 0, 0}, {10, 0, 0}, {5, 3, 0}, {5, 0, 0}},        {{0, 0, 0}, {10, 0, 0}, {-4, 1, 0}, {0, 0, 0}},
        {{0, 0, 0}, {10, 0, 0}, {12, 1, 0}, {10, 0, 0}},      {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {10, 0, 0}},
        {{0, 0, 0}, {10, 0, 0}, {0, -5, 2}, {0, 0, 0}},       {{2, 2, 2}, {2, 2, 2}, {5, 5, 5}, {2, 2, 2}},
        {{1, 0, 0}, {1.000005f, 0, 0}, {9, 9, 9}, {1, 0, 0}}, {{0, 0, 0}, {4, 4, 0}, {4, 0, 7}, {2, 2, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(Math3d::ProjectPointOnLineSegment(c.from, c.to, c.point), IsNear(c.expected, 1e-5f));
    }
    // 0 means on the segment, 1 the side of its start and 2 past its end; the start point itself
    // already counts as 1.
    EXPECT_EQ(Math3d::PointOnWhichSideOfLineSegment({0, 0, 0}, {10, 0, 0}, {5, 0, 0}), 0);
    EXPECT_EQ(Math3d::PointOnWhichSideOfLineSegment({0, 0, 0}, {10, 0, 0}, {0, 0, 0}), 1);
    EXPECT_EQ(Math3d::PointOnWhichSideOfLineSegment({0, 0, 0}, {10, 0, 0}, {11, 0, 0}), 2);
}

TEST(Math3dTest, IntersectionsFindTheirPointsAndRefuseWhatDoesNotMeet) {
    Vec3 point, other;
    // The planes x = 1 and y = 2 meet in a line along z. Its point may have any z and its
    // direction either sign, so z is cleared and the cross product with kForward is compared with
    // zero.
    EXPECT_TRUE(Math3d::PlanePlaneIntersection(point, other, kRight, {1, 0, 0}, kUp, {0, 2, 0}));
    EXPECT_THAT(Vector3Extensions::With(point, {.z = 0}), IsNear({1, 2, 0}));
    EXPECT_THAT(Cross(other, kForward), IsNear({}));
    EXPECT_FALSE(Math3d::PlanePlaneIntersection(point, other, kUp, {}, kUp, {0, 3, 0}));
    // Planes tilted by 0.005 radians, about 0.3 degrees, count as parallel; at 0.1 radians they
    // meet.
    EXPECT_FALSE(Math3d::PlanePlaneIntersection(point, other, kUp, {}, Normalized(Vec3{0.005f, 1, 0}), {}));
    EXPECT_TRUE(Math3d::PlanePlaneIntersection(point, other, kUp, {}, Normalized(Vec3{0.1f, 1, 0}), {}));

    EXPECT_TRUE(Math3d::LinePlaneIntersection(point, {3, 5, 0}, {0, -2, 1}, kUp, {0, 1, 0}));
    EXPECT_THAT(point, IsNear({3, 1, 2}));
    EXPECT_FALSE(Math3d::LinePlaneIntersection(point, {3, 5, 0}, {1, 0, 1}, kUp, {0, 1, 0}));

    EXPECT_TRUE(Math3d::LineLineIntersection(point, {0, 0, 0}, {10, 0, 0}, {5, -5, 0}, {0, 10, 0}));
    EXPECT_THAT(point, IsNear({5, 0, 0}));
    // Here the lengths of the vectors count: the first line ends at x = 2 and does not reach x =
    // 5. The next two fail because the lines lie at different depths and because they are
    // parallel.
    EXPECT_FALSE(Math3d::LineLineIntersection(point, {0, 0, 0}, {2, 0, 0}, {5, -5, 0}, {0, 10, 0}));
    EXPECT_FALSE(Math3d::LineLineIntersection(point, {0, 0, 0}, {10, 0, 0}, {5, -5, 1}, {0, 10, 0}));
    EXPECT_FALSE(Math3d::LineLineIntersection(point, {0, 0, 0}, {10, 0, 0}, {0, 1, 0}, {5, 0, 0}));

    // These lines are endless: the nearest point lies at x = 3, past the end of the vector (2, 0,
    // 0).
    EXPECT_TRUE(Math3d::ClosestPointsOnTwoLines(point, other, {0, 0, 0}, {2, 0, 0}, {3, 1, 4}, {0, 0, 1}));
    EXPECT_THAT(point, IsNear({3, 0, 0}));
    EXPECT_THAT(other, IsNear({3, 1, 0}));
    EXPECT_FALSE(Math3d::ClosestPointsOnTwoLines(point, other, {}, kRight, kUp, kRight * 3));

    // The entry point comes first, seen along the line's direction. The line at y = 4 misses,
    // being 3 from the centre of a sphere of radius 2.
    EXPECT_TRUE(Math3d::LineSphereIntersection(point, other, {-5, 1, 0}, {2, 0, 0}, {0, 1, 0}, 2));
    EXPECT_THAT(point, IsNear({-2, 1, 0}));
    EXPECT_THAT(other, IsNear({2, 1, 0}));
    EXPECT_FALSE(Math3d::LineSphereIntersection(point, other, {-5, 4, 0}, {2, 0, 0}, {0, 1, 0}, 2));
}

TEST(Math3dTest, ClosestPointOnATriangleIsACornerAnEdgeOrInside) {
    const Vec3 a{0, 0, 0}, b{4, 0, 0}, c{0, 4, 0};
    // The first row holds a point above the inside and one for each corner; the second row has one
    // for each edge.
    const struct {
        Vec3 point, expected;
    } cases[] = {
        {{1, 1, 3}, {1, 1, 0}},  {{-1, -1, 0}, {0, 0, 0}}, {{5, -1, 0}, {4, 0, 0}},  {{-1, 6, 0}, {0, 4, 0}},
        {{2, -3, 1}, {2, 0, 0}}, {{3, 3, 0}, {2, 2, 0}},   {{-2, 2, -1}, {0, 2, 0}},
    };
    for (const auto& test : cases) {
        EXPECT_THAT(Math3d::ClosestPointOnTriangleToPoint(a, b, c, test.point), IsNear(test.expected));
    }
}

TEST(Math3dTest, ProjectionsAnglesAndAxesGiveTheirResults) {
    EXPECT_THAT(Math3d::AddVectorLength({3, 4, 0}, 5), IsNear({6, 8, 0}));
    EXPECT_THAT(Math3d::SetVectorLength({3, 4, 0}, 10), IsNear({6, 8, 0}));
    // A vector this short gives zero, not a vector of length 10.
    EXPECT_EQ(Math3d::SetVectorLength({1e-6f, 0, 0}, 10), (Vec3{}));
    const Quat a = Quat::FromEuler({0, 30, 0}), b = Quat::FromEuler({10, 80, 0});
    // The difference is applied on the right: a times the result gives b.
    EXPECT_LT(AngleBetween(a * Math3d::SubtractRotation(b, a), b), 0.01f);

    EXPECT_THAT(Math3d::ProjectPointOnLine({0, 1, 0}, {3, 0, 0}, {5, 7, 2}), IsNear({5, 1, 0}));
    EXPECT_FLOAT_EQ(Math3d::SignedDistancePlanePoint({0, 2, 0}, {0, 1, 0}, {3, 4, 0}), 3);
    EXPECT_THAT(Math3d::ProjectPointOnPlane({0, 2, 0}, {0, 1, 0}, {3, -4, 0}), IsNear({3, 1, 0}));
    EXPECT_THAT(Math3d::ProjectVectorOnPlane({0, 3, 0}, {1, 2, 3}), IsNear({1, 0, 3}));

    EXPECT_GT(Math3d::SignedDotProduct(kForward, kRight, kUp), 0);
    // SignedVectorAngle answers in degrees, while AngleVectorPlane and DotProductAngle below
    // answer in radians.
    EXPECT_NEAR(Math3d::SignedVectorAngle(kForward, kRight, kUp), 90, 1e-3f);
    EXPECT_NEAR(Math3d::SignedVectorAngle(kForward, Vec3{-1, 0, 1}, kUp), -45, 1e-3f);
    EXPECT_NEAR(Math3d::AngleVectorPlane({1, 1, 0}, kUp), kPi / 4, 1e-5f);
    EXPECT_NEAR(Math3d::AngleVectorPlane({1, -1, 0}, kUp), -kPi / 4, 1e-5f);
    EXPECT_NEAR(Math3d::DotProductAngle({2, 0, 0}, {0, 0, 3}), kPi / 2, 1e-5f);

    Vec3 normal, middle;
    // The order of the points decides the side of the normal: (0, 0, 3) x (3, 0, 0) points along
    // +y. The middle is the mean of the three.
    Math3d::PlaneFrom3Points(normal, middle, {0, 1, 0}, {0, 1, 3}, {3, 1, 0});
    EXPECT_THAT(normal, IsNear(kUp));
    EXPECT_THAT(middle, IsNear({1, 1, 1}));

    const Quat turn = Quat::FromEuler({0, 90, 0});
    EXPECT_THAT(Math3d::GetForwardVector(turn), IsNear(kRight));
    EXPECT_THAT(Math3d::GetRightVector(turn), IsNear(-kForward));
    EXPECT_THAT(Math3d::GetUpVector(turn), IsNear(kUp));
    Matrix4x4 m;
    const Vec3 axes[] = {b * kRight, b * kUp, b * kForward, {4, 5, 6}};
    for (int column = 0; column < 4; ++column) {
        // Columns 0 to 2 take the rotated right, up and forward axes, column 3 the position.
        for (int row = 0; row < 3; ++row) m.rows[row][column] = (&axes[column].x)[row];
    }
    EXPECT_LT(AngleBetween(Math3d::QuaternionFromMatrix(m), b), 0.01f);
    EXPECT_EQ(Math3d::PositionFromMatrix(m), (Vec3{4, 5, 6}));
}

TEST(Math3dTest, RectanglesAndCrossingsOfSegments) {
    const Vec3 a{0, 0, 0}, b{4, 0, 0}, c{4, 2, 0}, d{0, 2, 0};
    EXPECT_TRUE(Math3d::IsPointInRectangle({1, 1, 0}, a, b, c, d));
    EXPECT_TRUE(Math3d::IsPointInRectangle({4, 2, 0}, a, b, c, d));
    EXPECT_FALSE(Math3d::IsPointInRectangle({5, 1, 0}, a, b, c, d));
    EXPECT_FALSE(Math3d::IsPointInRectangle({1, -0.1f, 0}, a, b, c, d));

    EXPECT_TRUE(Math3d::AreLineSegmentsCrossing({0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}));
    // The endless lines would meet at (2.5, 2.5), outside both segments.
    EXPECT_FALSE(Math3d::AreLineSegmentsCrossing({0, 0, 0}, {2, 2, 0}, {3, 2, 0}, {5, 0, 0}));
    EXPECT_FALSE(Math3d::AreLineSegmentsCrossing({0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}));

    EXPECT_TRUE(Math3d::IsLineInRectangle({1, 1, 0}, {9, 9, 0}, a, b, c, d));
    // Both ends lie outside, but the line passes through two sides; in the check above one end
    // inside is enough.
    EXPECT_TRUE(Math3d::IsLineInRectangle({-1, 1, 0}, {5, 1, 0}, a, b, c, d));
    EXPECT_FALSE(Math3d::IsLineInRectangle({-1, 3, 0}, {5, 3, 0}, a, b, c, d));
}

class Math3dWorldTest : public WorldTest {
protected:
    Math3dWorldTest() {
        LoadScene(R"(
            - {name: View, at: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 5}}
            - {name: Thing})");
    }
};

TEST_F(Math3dWorldTest, TheWorkObjectsOutlastASceneAndCarryAChildWithItsParent) {
    Math3d::Init();
    EXPECT_EQ(Math3d::tempChild->Name(), "Math3d_TempChild");
    EXPECT_EQ(Math3d::tempParent->Name(), "Math3d_TempParent");
    LoadScene("[{name: Other}]");
    ASSERT_TRUE(Math3d::tempChild && Math3d::tempParent);
    EXPECT_FALSE(Math3d::tempParent->IsActive());

    const Quat turn = Quat::FromEuler({0, 90, 0});
    // Both calls use the same work objects, so equal answers show that the first leaves nothing
    // behind that matters. The child's offset (1, 0, 0) turned by 90 degrees about y is (0, 0,
    // -1), which added to (0, 0, 5) gives (0, 0, 4).
    for (int call = 0; call < 2; ++call) {
        Quat rotation;
        Vec3 position;
        Math3d::TransformWithParent(rotation, position, turn, {0, 0, 5}, {}, {0, 1, 0}, {}, {1, 1, 0});
        EXPECT_THAT(position, IsNear({0, 0, 4})) << "call " << call;
        EXPECT_LT(AngleBetween(rotation, turn), 0.01f);
    }
}

TEST_F(Math3dWorldTest, AlignmentsPlaceTheObjectFromVectors) {
    SceneObject& thing = Find("Thing");
    Math3d::VectorsToTransform(thing, {1, 2, 3}, kRight, kUp);
    EXPECT_EQ(thing.Position(), (Vec3{1, 2, 3}));
    EXPECT_THAT(thing.Forward(), IsNear(kRight));

    // Its own up is made to point up, and its own forward along +x.
    Math3d::LookRotationExtended(thing, kUp, kRight, kUp, kForward);
    EXPECT_THAT(thing.Up(), IsNear(kUp));
    EXPECT_THAT(thing.Forward(), IsNear(kRight));

    // The object's own point (0, 0, 2) is to land on (10, 0, 0), so the object, facing +x, stands
    // at x = 8.
    Math3d::PreciseAlign(thing, kRight, kUp, {10, 0, 0}, kForward, kUp, {0, 0, 2});
    EXPECT_THAT(thing.Forward(), IsNear(kRight));
    EXPECT_THAT(thing.WorldPose().ToWorld(Vec3{0, 0, 2}), IsNear({10, 0, 0}));
}

TEST_F(Math3dWorldTest, PointerDistancesAreScreenPixels) {
    Pointer().MoveTo({270, 480});
    RunFrames(1);
    // The view is 2 * 5 = 10 metres high on 960 pixels, so a metre is 96 pixels.
    constexpr float kPixelsPerMetre = 960 / 10.0f;
    EXPECT_NEAR(Math3d::MouseDistanceToLine({-1, 1, 0}, {1, 1, 0}), kPixelsPerMetre, 1e-2f);
    EXPECT_NEAR(Math3d::MouseDistanceToLine({2, 1, 0}, {4, 1, 0}), Length(Vec2{2, 1}) * kPixelsPerMetre,
                1e-2f);
    // Distances to the circle are measured from its rim and are negative inside: 0 - 96 here, then
    // 3 * 96 - 96 = 192.
    EXPECT_NEAR(Math3d::MouseDistanceToCircle({0, 0, 0}, 1), -kPixelsPerMetre, 1e-2f);
    EXPECT_NEAR(Math3d::MouseDistanceToCircle({0, 3, 0}, 1), 2 * kPixelsPerMetre, 1e-2f);
}

}  // namespace
}  // namespace game
