/*
 * Answers geometric questions with plain vector arithmetic and builds object placements on top of
 * them. The larger operations lean on the small ones: segment tests go through
 * PointOnWhichSideOfLineSegment, plane projection through the signed distance, and the pointer
 * distances first turn world points into flat screen points. Intersection tests clear their points
 * when they fail, so a caller must look at the returned answer before using them. The only shared
 * state is the pair of work objects that Init makes for TransformWithParent; the rest can be
 * called without it.
 */
#include "game/foundation/math3d.h"

#include "engine/camera/camera.h"

namespace game {
namespace {

constexpr float kParallelPlanes = 0.006f;  // the largest test value at which two planes count as parallel
constexpr float kTolerance = 1e-5f;        // for coplanar lines, parallel lines and lines along a plane

// Drops the third coordinate, so that distances between screen points are measured across the
// screen alone.
constexpr Vec3 Flat(Vec3 screenPoint) {
    return {screenPoint.x, screenPoint.y, 0};
}

Vec3 ScreenPointOf(const Camera& camera, Vec3 worldPoint) {
    return Flat(camera.WorldToScreen(worldPoint));
}

Vec3 PointerOnScreen() {
    const Vec2 pointer = Pointer().Position();
    return {pointer.x, pointer.y, 0};
}

}  // namespace

void Math3d::Init() {
    const auto make = [](const char* name) {
        SceneObject& made = SceneObject::Create(name);
        made.SetActive(false);
        made.KeepAcrossScenes();
        return Ref<SceneObject>(made);
    };
    tempChild = make("Math3d_TempChild");
    tempParent = make("Math3d_TempParent");
}

// --- Vectors and rotations

Vec3 Math3d::AddVectorLength(Vec3 vector, float size) {
    // A negative size shortens: length 5 with size -2 gives 3. Below minus the length, the vector
    // turns round.
    return Normalized(vector) * (Length(vector) + size);
}

Vec3 Math3d::SetVectorLength(Vec3 vector, float size) {
    return Normalized(vector) * size;
}

Quat Math3d::SubtractRotation(Quat B, Quat A) {
    // The result is a turn in A's own frame: A * result gives B, while result * A in general does
    // not.
    return Inverse(A) * B;
}

// --- Intersections

bool Math3d::PlanePlaneIntersection(Vec3& linePoint, Vec3& lineVec, Vec3 plane1Normal, Vec3 plane1Position,
                                    Vec3 plane2Normal, Vec3 plane2Position) {
    // Not normalized, and written even when the answer is false.
    lineVec = Cross(plane1Normal, plane2Normal);
    // Along the second plane, across the line: from the second plane's point it meets the first plane.
    const Vec3 across = Cross(plane2Normal, lineVec);
    // Equals the squared length of lineVec. For unit normals that is the squared sine of the angle
    // between the planes, so the limit of 0.006 treats planes less than about 4.4 degrees apart as
    // parallel. Longer normals shift that angle.
    const float denominator = Dot(plane1Normal, across);
    if (std::abs(denominator) <= kParallelPlanes) {
        linePoint = {};
        return false;
    }
    // Moving along across never leaves the second plane, so it is enough to solve for the step
    // that reaches the first.
    const float t = Dot(plane1Normal, plane1Position - plane2Position) / denominator;
    linePoint = plane2Position + across * t;
    return true;
}

bool Math3d::LinePlaneIntersection(Vec3& intersection, Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal,
                                   Vec3 planePoint) {
    const float denominator = Dot(lineVec, planeNormal);
    if (std::abs(denominator) <= kTolerance) {
        intersection = {};
        return false;
    }
    // The quotient counts lengths of lineVec, which need not be a unit vector, and may be
    // negative. From height 5 with lineVec 2 downwards to a plane at height 1 with its normal up,
    // it is -4 / -2 = 2, which lands at 5 - 2 * 2 = 1.
    intersection = linePoint + lineVec * (Dot(planePoint - linePoint, planeNormal) / denominator);
    return true;
}

bool Math3d::LineLineIntersection(Vec3& intersection, Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2,
                                  Vec3 lineVec2) {
    const Vec3 between = linePoint2 - linePoint1;
    const Vec3 crossVec1and2 = Cross(lineVec1, lineVec2);
    const Vec3 crossVec3and2 = Cross(between, lineVec2);
    // The volume spanned by the three vectors, which is zero when both lines lie in one plane.
    const float planarFactor = Dot(between, crossVec1and2);
    const float squaredCross = LengthSquared(crossVec1and2);
    intersection = {};
    if (std::abs(planarFactor) >= kTolerance || squaredCross <= kTolerance) return false;
    const float s = Dot(crossVec3and2, crossVec1and2) / squaredCross;
    // s is the share of lineVec1 travelled, so only the first line is bounded; the second counts
    // as infinite.
    if (s < 0 || s > 1) return false;
    intersection = linePoint1 + lineVec1 * s;
    return true;
}

bool Math3d::ClosestPointsOnTwoLines(Vec3& closestPointLine1, Vec3& closestPointLine2, Vec3 linePoint1,
                                     Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2) {
    const float a = Dot(lineVec1, lineVec1), b = Dot(lineVec1, lineVec2), e = Dot(lineVec2, lineVec2);
    // The squared length of the cross product of the directions, zero for parallel lines. Both
    // quotients below divide by it.
    const float d = a * e - b * b;
    closestPointLine1 = closestPointLine2 = {};
    if (std::abs(d) <= kTolerance) return false;
    const Vec3 r = linePoint1 - linePoint2;
    const float c = Dot(lineVec1, r), f = Dot(lineVec2, r);
    // The two factors make the connection between the points perpendicular to both lines. They are
    // not limited to 0 to 1, so the points can lie beyond the ends of the given vectors.
    closestPointLine1 = linePoint1 + lineVec1 * ((b * f - c * e) / d);
    closestPointLine2 = linePoint2 + lineVec2 * ((a * f - c * b) / d);
    return true;
}

bool Math3d::LineSphereIntersection(Vec3& intersection1, Vec3& intersection2, Vec3 linePoint, Vec3 lineVec,
                                    Vec3 sphereCenter, float sphereRadius) {
    const Vec3 offset = linePoint - sphereCenter;
    const float a = Dot(lineVec, lineVec), b = 2 * Dot(lineVec, offset);
    const float c = Dot(offset, offset) - sphereRadius * sphereRadius;
    // Comes from putting the line into the sphere's equation. Starting 5 before the centre with a
    // unit lineVec towards it and radius 3: a = 1, b = -10, c = 16, so the discriminant is 36 and
    // the steps are 2 and 8. The first intersection is the one met earlier along lineVec.
    const float discriminant = b * b - 4 * a * c;
    intersection1 = intersection2 = {};
    if (a <= kTolerance || discriminant < 0) return false;
    const float root = std::sqrt(discriminant);
    intersection1 = linePoint + lineVec * ((-b - root) / (2 * a));
    intersection2 = linePoint + lineVec * ((-b + root) / (2 * a));
    return true;
}

// --- Projections and distances

Vec3 Math3d::ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point) {
    const Vec3 direction = Normalized(lineVec);
    return linePoint + direction * Dot(point - linePoint, direction);
}

Vec3 Math3d::ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
    // The side test measures length from linePoint1, so it needs a point already on the line; the
    // raw point could be judged wrongly.
    const Vec3 projection = ProjectPointOnLine(linePoint1, linePoint2 - linePoint1, point);
    switch (PointOnWhichSideOfLineSegment(linePoint1, linePoint2, projection)) {
        case 0:
            return projection;
        case 1:
            return linePoint1;
        default:
            return linePoint2;
    }
}

Vec3 Math3d::ProjectPointOnPlane(Vec3 planeNormal, Vec3 planePoint, Vec3 point) {
    // The distance is taken against the normalized normal, so the step back must use the
    // normalized one too.
    return point - Normalized(planeNormal) * SignedDistancePlanePoint(planeNormal, planePoint, point);
}

Vec3 Math3d::ProjectVectorOnPlane(Vec3 planeNormal, Vec3 vector) {
    const Vec3 normal = Normalized(planeNormal);
    return vector - normal * Dot(vector, normal);
}

float Math3d::SignedDistancePlanePoint(Vec3 planeNormal, Vec3 planePoint, Vec3 point) {
    return Dot(Normalized(planeNormal), point - planePoint);
}

float Math3d::SignedDotProduct(Vec3 vectorA, Vec3 vectorB, Vec3 normal) {
    return Dot(Cross(normal, vectorA), vectorB);
}

float Math3d::SignedVectorAngle(Vec3 referenceVector, Vec3 otherVector, Vec3 normal) {
    const float angle = AngleBetween(referenceVector, otherVector);
    // Only the sign of the product matters here. Zero counts as positive, so opposite vectors give
    // 180 and not -180.
    return SignedDotProduct(referenceVector, otherVector, normal) < 0 ? -angle : angle;
}

float Math3d::AngleVectorPlane(Vec3 vector, Vec3 normal) {
    // A vector along the normal gives pi / 2, one in the plane 0, and one against the normal -pi /
    // 2.
    return kPi / 2 - DotProductAngle(vector, normal);
}

float Math3d::DotProductAngle(Vec3 vec1, Vec3 vec2) {
    // Rounding can push the product of two unit vectors just past 1, where acos would return NaN.
    return std::acos(std::clamp(Dot(Normalized(vec1), Normalized(vec2)), -1.0f, 1.0f));
}

int Math3d::PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
    const Vec3 lineVec = linePoint2 - linePoint1, pointVec = point - linePoint1;
    // A point exactly on linePoint1 answers 1, while one exactly on linePoint2 answers 0.
    if (Dot(pointVec, lineVec) <= 0) return 1;
    return Length(pointVec) <= Length(lineVec) ? 0 : 2;
}

// By the region of the triangle's plane that the point faces: a corner, an edge or the inside.
Vec3 Math3d::ClosestPointOnTriangleToPoint(Vec3 vertex1, Vec3 vertex2, Vec3 vertex3, Vec3 point) {
    const Vec3 ab = vertex2 - vertex1, ac = vertex3 - vertex1, ap = point - vertex1;
    const float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    // Corners are tested before the edges beside them, and each later test relies on the earlier
    // ones having failed.
    if (d1 <= 0 && d2 <= 0) return vertex1;

    const Vec3 bp = point - vertex2;
    const float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return vertex2;

    // vc, vb and va are the unscaled weights of vertex3, vertex2 and vertex1. A weight of zero or
    // less puts the point on or outside the opposite edge.
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return vertex1 + ab * (d1 / (d1 - d3));

    const Vec3 cp = point - vertex3;
    const float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return vertex3;

    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return vertex1 + ac * (d2 / (d2 - d6));

    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) {
        return vertex2 + (vertex3 - vertex2) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }

    // The sum is the squared length of the cross product of ab and ac. For corners (0,0,0),
    // (4,0,0), (0,4,0) and point (1,1,5), va = 128 and vb = vc = 64, so both shares are 64 / 256
    // and the result is (1,1,0).
    const float scale = 1 / (va + vb + vc);
    return vertex1 + ab * (vb * scale) + ac * (vc * scale);
}

// --- Planes, axes and matrices

void Math3d::PlaneFrom3Points(Vec3& planeNormal, Vec3& planePoint, Vec3 pointA, Vec3 pointB, Vec3 pointC) {
    // The three points must not lie on one line, or the cross product is zero and gives no normal.
    planeNormal = Normalized(Cross(pointB - pointA, pointC - pointA));
    planePoint = (pointA + pointB + pointC) / 3;
}

Vec3 Math3d::GetForwardVector(Quat q) {
    return q * kForward;
}

Vec3 Math3d::GetUpVector(Quat q) {
    return q * kUp;
}

Vec3 Math3d::GetRightVector(Quat q) {
    return q * kRight;
}

Quat Math3d::QuaternionFromMatrix(const Matrix4x4& m) {
    // Rebuilt from the forward and up axes alone; the x axis is not read, so a mirroring along it
    // is lost.
    return Quat::Facing(m.Column(2), m.Column(1));
}

Vec3 Math3d::PositionFromMatrix(const Matrix4x4& m) {
    return m.Column(3);
}

// --- Placing objects

void Math3d::LookRotationExtended(SceneObject& gameObjectInOut, Vec3 alignWithVector, Vec3 alignWithNormal,
                                  Vec3 customForward, Vec3 customUp) {
    const Quat aligned = Quat::Facing(alignWithVector, alignWithNormal);
    const Quat custom = Quat::Facing(customForward, customUp);
    // The right factor acts first: it turns the custom axes back to the standard ones, which
    // aligned then carries to the target.
    gameObjectInOut.SetRotation(aligned * Inverse(custom));
}

void Math3d::TransformWithParent(Quat& childRotation, Vec3& childPosition, Quat parentRotation,
                                 Vec3 parentPosition, Quat startParentRotation, Vec3 startParentPosition,
                                 Quat startChildRotation, Vec3 startChildPosition) {
    SceneObject &child = *tempChild, &parent = *tempParent;
    // The child may still hang on the parent from the previous call, so it is detached before the
    // start poses are set. Both must stand at their start poses when they are joined, because that
    // fixes the relative pose the move then carries along. With no turns, a parent going from 0 to
    // 10 on x takes a child from 1 to 11.
    child.SetParent(nullptr);
    parent.SetLocalScale(kOne);
    parent.Place(startParentPosition, startParentRotation);
    child.Place(startChildPosition, startChildRotation);
    child.SetParent(parent);
    parent.Place(parentPosition, parentRotation);
    childRotation = child.Rotation();
    childPosition = child.Position();
}

void Math3d::PreciseAlign(SceneObject& gameObjectInOut, Vec3 alignWithVector, Vec3 alignWithNormal,
                          Vec3 alignWithPosition, Vec3 triangleForward, Vec3 triangleNormal,
                          Vec3 trianglePosition) {
    LookRotationExtended(gameObjectInOut, alignWithVector, alignWithNormal, triangleForward, triangleNormal);
    // Measured after the turn, since turning the object swings its local point around its
    // position.
    const Vec3 offset = gameObjectInOut.WorldPose().ToWorld(trianglePosition) - gameObjectInOut.Position();
    gameObjectInOut.SetPosition(alignWithPosition - offset);
}

void Math3d::VectorsToTransform(SceneObject& gameObjectInOut, Vec3 positionVector, Vec3 directionVector,
                                Vec3 normalVector) {
    gameObjectInOut.Place(positionVector, Quat::Facing(directionVector, normalVector));
}

// --- The pointer and the screen

float Math3d::MouseDistanceToLine(Vec3 linePoint1, Vec3 linePoint2) {
    // A main camera must exist, as the result is used without a test.
    const Camera& camera = *Camera::Main();
    const Vec3 pointer = PointerOnScreen();
    const Vec3 nearest = ProjectPointOnLineSegment(ScreenPointOf(camera, linePoint1),
                                                   ScreenPointOf(camera, linePoint2), pointer);
    return Distance(nearest, pointer);
}

float Math3d::MouseDistanceToCircle(Vec3 point, float radius) {
    const Camera& camera = *Camera::Main();
    const Vec3 center = ScreenPointOf(camera, point);
    // Stepping along the camera's right axis keeps the radius across the view, so the circle is
    // measured as if it faced the camera.
    const Vec3 edge = ScreenPointOf(camera, point + camera.Object().Right() * radius);
    return Distance(PointerOnScreen(), center) - Distance(edge, center);
}

bool Math3d::IsLineInRectangle(Vec3 linePoint1, Vec3 linePoint2, Vec3 rectA, Vec3 rectB, Vec3 rectC,
                               Vec3 rectD) {
    // The end tests catch a segment wholly inside, which crosses no side; the side tests catch one
    // that passes through with both ends outside.
    if (IsPointInRectangle(linePoint1, rectA, rectB, rectC, rectD)) return true;
    if (IsPointInRectangle(linePoint2, rectA, rectB, rectC, rectD)) return true;
    return AreLineSegmentsCrossing(linePoint1, linePoint2, rectA, rectB) ||
           AreLineSegmentsCrossing(linePoint1, linePoint2, rectB, rectC) ||
           AreLineSegmentsCrossing(linePoint1, linePoint2, rectC, rectD) ||
           AreLineSegmentsCrossing(linePoint1, linePoint2, rectD, rectA);
}

// Opposite sides are equal, so the two sides from A tell it all.
bool Math3d::IsPointInRectangle(Vec3 point, Vec3 rectA, Vec3 rectB, [[maybe_unused]] Vec3 rectC, Vec3 rectD) {
    const Vec3 side1 = rectB - rectA, side2 = rectD - rectA, offset = point - rectA;
    // Comparing with the squared side avoids a square root: on a side of length 4, a point 3 along
    // gives 12, within 0 to 16. The distance from the rectangle's plane does not enter.
    const float along1 = Dot(offset, side1), along2 = Dot(offset, side2);
    return along1 >= 0 && along1 <= Dot(side1, side1) && along2 >= 0 && along2 <= Dot(side2, side2);
}

bool Math3d::AreLineSegmentsCrossing(Vec3 pointA1, Vec3 pointA2, Vec3 pointB1, Vec3 pointB2) {
    Vec3 closestA, closestB;
    // Parallel segments count as not crossing, even when they overlap.
    if (!ClosestPointsOnTwoLines(closestA, closestB, pointA1, pointA2 - pointA1, pointB1,
                                 pointB2 - pointB1)) {
        return false;
    }
    return PointOnWhichSideOfLineSegment(pointA1, pointA2, closestA) == 0 &&
           PointOnWhichSideOfLineSegment(pointB1, pointB2, closestB) == 0;
}

}  // namespace game
