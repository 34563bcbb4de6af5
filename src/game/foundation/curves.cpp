#include "game/foundation/curves.h"

namespace game {
namespace {

constexpr float kBezierStep = 0.1f;  // of t
constexpr float kSlopeStep = 1e-3f;  // along x, to either side

float ValueAt(const Keyframes& curve, float x) {
    return curve.IsEmpty() ? 0 : curve.At(x)[0];
}

// Marks the point between `first` and `last` that lies farthest from the straight line between them, when it
// lies farther than the tolerance, and then does the same on either side of it.
void KeepFarPoints(const std::vector<Vec2>& points, size_t first, size_t last, float tolerance,
                   std::vector<bool>& kept) {
    const Vec2 from = points[first], to = points[last];
    float farthest = tolerance;
    size_t at = first;
    for (size_t i = first + 1; i < last; ++i) {
        const float line = from.y + (to.y - from.y) * (points[i].x - from.x) / (to.x - from.x);
        if (const float off = std::abs(points[i].y - line); off > farthest) {
            farthest = off;
            at = i;
        }
    }
    if (at == first) return;
    kept[at] = true;
    KeepFarPoints(points, first, at, tolerance, kept);
    KeepFarPoints(points, at, last, tolerance, kept);
}

}  // namespace

Vec3 BezierCurve::DeCasteljausAlgorithm(Vec3 A, Vec3 B, Vec3 C, Vec3 D, float t) {
    const Vec3 ab = Lerp(A, B, t), bc = Lerp(B, C, t), cd = Lerp(C, D, t);
    const Vec3 abc = Lerp(ab, bc, t), bcd = Lerp(bc, cd, t);
    return Lerp(abc, bcd, t);
}

void BezierCurve::GetBezierCurve(Vec3 A, Vec3 B, Vec3 C, Vec3 D, std::vector<Vec3>& allRopeSections) {
    allRopeSections.clear();
    // Added up in steps, t passes 1 a hair early and the loop ends before it; D closes the curve.
    for (float t = 0; t <= 1; t += kBezierStep)
        allRopeSections.push_back(DeCasteljausAlgorithm(A, B, C, D, t));
    allRopeSections.push_back(D);
}

float AnimationCurveExtensions::Differentiate(const Keyframes& curve, float x) {
    if (curve.IsEmpty()) return 0;
    return Differentiate(curve, x, curve.Keys().front().at, curve.Keys().back().at);
}

float AnimationCurveExtensions::Differentiate(const Keyframes& curve, float x, float xMin, float xMax) {
    const float before = std::max(xMin, x - kSlopeStep), after = std::min(xMax, x + kSlopeStep);
    if (after <= before) return 0;
    return (ValueAt(curve, after) - ValueAt(curve, before)) / (after - before);
}

std::vector<float> AnimationCurveExtensions::GetPointSlopes(const Keyframes& curve, int resolution) {
    std::vector<float> slopes;
    for (int i = 0; i < resolution; ++i) {
        slopes.push_back(Differentiate(curve, static_cast<float>(i) / static_cast<float>(resolution)));
    }
    return slopes;
}

Keyframes AnimationCurveExtensions::Derivative(const Keyframes& curve, int resolution, float smoothing) {
    const std::vector<float> slopes = GetPointSlopes(curve, resolution);
    std::vector<Vec2> points;
    for (size_t i = 0; i < slopes.size(); ++i) {
        points.push_back({static_cast<float>(i) / static_cast<float>(resolution), slopes[i]});
    }
    std::vector<bool> kept(points.size(), smoothing <= 0);
    if (smoothing > 0 && !points.empty()) {
        kept.front() = kept.back() = true;
        KeepFarPoints(points, 0, points.size() - 1, smoothing, kept);
    }
    std::map<float, KeyValue> keys;
    for (size_t i = 0; i < points.size(); ++i) {
        if (kept[i]) keys[points[i].x] = {points[i].y};
    }
    if (keys.empty()) return {};
    return Keyframes(keys, Keyframes::Shape::Smooth, false);
}

float AnimationCurveExtensions::Integrate(const Keyframes& curve, float xStart, float xEnd, int sliceCount) {
    const float width = (xEnd - xStart) / static_cast<float>(sliceCount);
    float sum = (ValueAt(curve, xStart) + ValueAt(curve, xEnd)) / 2;
    for (int i = 1; i < sliceCount; ++i) sum += ValueAt(curve, xStart + width * static_cast<float>(i));
    return sum * width;
}

float AnimationCurveExtensions::IntegrateNew(const Keyframes& curve, float xStart, float xEnd,
                                             int sliceCount) {
    return Integrate(curve, xStart, xEnd, sliceCount);
}

// A smooth span of width s from value a with slope m to value b with slope n is a cubic whose area is
// s·(a + b)/2 + s²·(m - n)/12.
float AnimationCurveExtensions::AreaUnderCurve(const Keyframes& curve, float w, float h) {
    const std::vector<Keyframes::Key>& keys = curve.Keys();
    float area = 0;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Keyframes::Key &from = keys[i - 1], &to = keys[i];
        const float span = to.at - from.at;
        switch (curve.GetShape()) {
            case Keyframes::Shape::Stepped:
                area += span * from.value[0];
                break;
            case Keyframes::Shape::Linear:
                area += span * (from.value[0] + to.value[0]) / 2;
                break;
            case Keyframes::Shape::Smooth:
                area += span * (from.value[0] + to.value[0]) / 2 +
                        span * span * (from.slope[0] - to.slope[0]) / 12;
                break;
        }
    }
    return area * w * h;
}

}  // namespace game
