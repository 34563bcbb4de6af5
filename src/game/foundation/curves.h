// Cubic Bézier points, and the slopes and areas of a curve of one number.
#pragma once

#include <vector>

#include "engine/animation/keyframes.h"
#include "game/prelude.h"

namespace game {

namespace BezierCurve {

Vec3 DeCasteljausAlgorithm(Vec3 A, Vec3 B, Vec3 C, Vec3 D, float t);
// Replaces the list's points with those at t = 0, 0.1, 0.2 ... as long as t stays within 1, then D.
void GetBezierCurve(Vec3 A, Vec3 B, Vec3 C, Vec3 D, std::vector<Vec3>& allRopeSections);

}  // namespace BezierCurve

// A curve here is keyframes whose first number is the value: x is a key's `at`. An empty curve reads as 0.
namespace AnimationCurveExtensions {

// The slope at x, from values a small step to either side that stay between the first and last key.
float Differentiate(const Keyframes& curve, float x);
float Differentiate(const Keyframes& curve, float x, float xMin, float xMax);
// The slopes at i / resolution, for i from 0 up to resolution - 1.
std::vector<float> GetPointSlopes(const Keyframes& curve, int resolution);
// A smooth curve through those slopes. With a smoothing above 0 it leaves out each slope that lies within
// that much of the straight line between the slopes kept on either side.
Keyframes Derivative(const Keyframes& curve, int resolution, float smoothing);
// The trapezoid rule.
float Integrate(const Keyframes& curve, float xStart, float xEnd, int sliceCount);
float IntegrateNew(const Keyframes& curve, float xStart, float xEnd, int sliceCount);
// The exact area between the first and the last key, times w along x and h along the value.
float AreaUnderCurve(const Keyframes& curve, float w, float h);

}  // namespace AnimationCurveExtensions

}  // namespace game
