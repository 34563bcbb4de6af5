// Geometry of points, lines, planes and rotations, and placing objects from vectors. The operations that
// answer whether something exists return that answer and write their points into the first arguments.
#pragma once

#include <array>

#include "game/prelude.h"

namespace game {

// A placement as a matrix: rows[row][column]. The first three columns are the turned and scaled axes, the
// fourth the position.
struct Matrix4x4 {
    std::array<std::array<float, 4>, 4> rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    Vec3 Column(int column) const { return {rows[0][column], rows[1][column], rows[2][column]}; }
};

class Math3d final : public Component {
public:
    // Made by Init; they serve TransformWithParent.
    static inline Ref<SceneObject> tempChild;
    static inline Ref<SceneObject> tempParent;

    // Makes the two work objects, switched off and kept across scene loads.
    static void Init();

    // --- Vectors and rotations

    static Vec3 AddVectorLength(Vec3 vector, float size);
    static Vec3 SetVectorLength(Vec3 vector, float size);
    // The turn that takes A to B.
    static Quat SubtractRotation(Quat B, Quat A);

    // --- Intersections

    static bool PlanePlaneIntersection(Vec3& linePoint, Vec3& lineVec, Vec3 plane1Normal, Vec3 plane1Position,
                                       Vec3 plane2Normal, Vec3 plane2Position);
    static bool LinePlaneIntersection(Vec3& intersection, Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal,
                                      Vec3 planePoint);
    // Only for lines in one plane, crossing between linePoint1 and the end of lineVec1 from there.
    static bool LineLineIntersection(Vec3& intersection, Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2,
                                     Vec3 lineVec2);
    // False for parallel lines.
    static bool ClosestPointsOnTwoLines(Vec3& closestPointLine1, Vec3& closestPointLine2, Vec3 linePoint1,
                                        Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2);
    // The infinite line; a line that touches the sphere gives the same point twice.
    static bool LineSphereIntersection(Vec3& intersection1, Vec3& intersection2, Vec3 linePoint, Vec3 lineVec,
                                       Vec3 sphereCenter, float sphereRadius);

    // --- Projections and distances

    static Vec3 ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point);
    static Vec3 ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);
    static Vec3 ProjectPointOnPlane(Vec3 planeNormal, Vec3 planePoint, Vec3 point);
    static Vec3 ProjectVectorOnPlane(Vec3 planeNormal, Vec3 vector);
    // Positive on the side that the normal points to.
    static float SignedDistancePlanePoint(Vec3 planeNormal, Vec3 planePoint, Vec3 point);
    // Positive when vectorB lies to the side of normal × vectorA.
    static float SignedDotProduct(Vec3 vectorA, Vec3 vectorB, Vec3 normal);
    // Degrees, negative when otherVector turns the other way about the normal.
    static float SignedVectorAngle(Vec3 referenceVector, Vec3 otherVector, Vec3 normal);
    // Radians between the vector and the plane of that normal; positive on the normal's side.
    static float AngleVectorPlane(Vec3 vector, Vec3 normal);
    // Radians.
    static float DotProductAngle(Vec3 vec1, Vec3 vec2);
    // For a point on the line: 0 on the segment, 1 beyond linePoint1, 2 beyond linePoint2.
    static int PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point);
    static Vec3 ClosestPointOnTriangleToPoint(Vec3 vertex1, Vec3 vertex2, Vec3 vertex3, Vec3 point);

    // --- Planes, axes and matrices

    // The normal follows the turn from A to B to C; the point is their middle.
    static void PlaneFrom3Points(Vec3& planeNormal, Vec3& planePoint, Vec3 pointA, Vec3 pointB, Vec3 pointC);
    static Vec3 GetForwardVector(Quat q);
    static Vec3 GetUpVector(Quat q);
    static Vec3 GetRightVector(Quat q);
    static Quat QuaternionFromMatrix(const Matrix4x4& m);
    static Vec3 PositionFromMatrix(const Matrix4x4& m);

    // --- Placing objects

    // Turns the object so that its own customForward and customUp point along alignWithVector and
    // alignWithNormal.
    static void LookRotationExtended(SceneObject& gameObjectInOut, Vec3 alignWithVector, Vec3 alignWithNormal,
                                     Vec3 customForward, Vec3 customUp);
    // Where a child ends up when its parent moves from the start pose to the new one. Needs Init.
    static void TransformWithParent(Quat& childRotation, Vec3& childPosition, Quat parentRotation,
                                    Vec3 parentPosition, Quat startParentRotation, Vec3 startParentPosition,
                                    Quat startChildRotation, Vec3 startChildPosition);
    // Aligns as LookRotationExtended, then moves the object so that its local point trianglePosition lands on
    // alignWithPosition.
    static void PreciseAlign(SceneObject& gameObjectInOut, Vec3 alignWithVector, Vec3 alignWithNormal,
                             Vec3 alignWithPosition, Vec3 triangleForward, Vec3 triangleNormal,
                             Vec3 trianglePosition);
    static void VectorsToTransform(SceneObject& gameObjectInOut, Vec3 positionVector, Vec3 directionVector,
                                   Vec3 normalVector);

    // --- The pointer and the screen, through the main camera

    // Pixels from the pointer to the segment as seen on the screen.
    static float MouseDistanceToLine(Vec3 linePoint1, Vec3 linePoint2);
    // Pixels from the pointer to the edge of the circle as seen on the screen; negative inside it.
    static float MouseDistanceToCircle(Vec3 point, float radius);
    // The corners go round the rectangle in order.
    static bool IsLineInRectangle(Vec3 linePoint1, Vec3 linePoint2, Vec3 rectA, Vec3 rectB, Vec3 rectC,
                                  Vec3 rectD);
    static bool IsPointInRectangle(Vec3 point, Vec3 rectA, Vec3 rectB, Vec3 rectC, Vec3 rectD);
    // The segments are taken to lie in one plane.
    static bool AreLineSegmentsCrossing(Vec3 pointA1, Vec3 pointA2, Vec3 pointB1, Vec3 pointB2);
};

}  // namespace game
