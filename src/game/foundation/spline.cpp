/*
 * Turns a list of points into a chain of short straight pieces in world space and answers every
 * question about the path from that chain. InWorld builds the corners with their directions and
 * running distances, and keeps them until the object's pose changes. Evaluate goes through
 * EvaluateAtDistance, which finds the piece by binary search, while Project scans all pieces; both
 * end in Sample, which blends between two corners. OnLoaded must have accepted the points first,
 * as InWorld indexes them unchecked.
 */
#include "game/foundation/spline.h"

#include <algorithm>
#include <limits>

#include "engine/content/field_table.h"

namespace game {
namespace {

// Straight pieces that stand for the curve between two points. On a bend of 2 m radius between points 5 m
// apart they stray from it by under 3 mm.
constexpr int kPiecesPerSection = 24;
// Without a least gap, two equal knots would make `mix` divide by 0.
constexpr float kLeastKnotGap = 1e-4f;  // for points that stand on each other

bool SamePose(const Pose& a, const Pose& b) {
    return a.position == b.position && a.rotation == b.rotation && a.scale == b.scale;
}

// The point at `along` (0..1) between p1 and p2, by the Barry-Goldman pyramid with knots spaced by the square
// root of the distance between the points.
Vec3 CentripetalCatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float along) {
    const auto gap = [](Vec3 a, Vec3 b) { return std::max(std::sqrt(Distance(a, b)), kLeastKnotGap); };
    const float t0 = 0;
    const float t1 = t0 + gap(p0, p1);
    const float t2 = t1 + gap(p1, p2);
    const float t3 = t2 + gap(p2, p3);
    // `t` stays between t1 and t2, so a1 and a3 are extended past their own points. At `along` 0
    // both a1 and a2 are p1, and so is the result; at 1 it is p2.
    const float t = t1 + (t2 - t1) * along;
    const auto mix = [t](Vec3 a, Vec3 b, float ta, float tb) {
        return (a * (tb - t) + b * (t - ta)) / (tb - ta);
    };

    const Vec3 a1 = mix(p0, p1, t0, t1);
    const Vec3 a2 = mix(p1, p2, t1, t2);
    const Vec3 a3 = mix(p2, p3, t2, t3);
    const Vec3 b1 = mix(a1, a2, t0, t2);
    const Vec3 b2 = mix(a2, a3, t1, t3);
    return mix(b1, b2, t1, t2);
}

}  // namespace

float Spline::Length() const {
    return InWorld().distances.back();
}

SplineSample Spline::Evaluate(double fraction) const {
    return EvaluateAtDistance(static_cast<float>(std::clamp(fraction, 0.0, 1.0) * Length()));
}

SplineSample Spline::EvaluateAtDistance(float distance) const {
    const std::vector<float>& distances = InWorld().distances;
    distance = std::clamp(distance, 0.0f, distances.back());
    // Leaving the first and last entries out of the search keeps the segment valid at both ends.
    // With distances 0, 1, 3, 6, a distance of 2 finds the 3, so segment 1, halfway along; 6 finds
    // nothing and gets the last segment at 1.
    const auto after = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance);
    const size_t segment = static_cast<size_t>(after - distances.begin()) - 1;
    const float length = distances[segment + 1] - distances[segment];
    return Sample(segment, length > 0 ? (distance - distances[segment]) / length : 0);
}

SplineSample Spline::Project(Vec3 point) const {
    const std::vector<Vec3>& positions = InWorld().positions;
    size_t nearest = 0;
    float nearestAlong = 0;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (size_t segment = 0; segment + 1 < positions.size(); ++segment) {
        const Vec3 start = positions[segment];
        const Vec3 span = positions[segment + 1] - start;
        const float spanSquared = LengthSquared(span);
        const float along = spanSquared > 0 ? Clamp01(Dot(point - start, span) / spanSquared) : 0;
        const float distance = LengthSquared(start + span * along - point);
        // Squared distances order the same as plain ones. With `<=` a tie would go to the later
        // piece.
        if (distance < nearestDistance) {
            nearest = segment;
            nearestAlong = along;
            nearestDistance = distance;
        }
    }
    return Sample(nearest, nearestAlong);
}

SplineSample Spline::Sample(size_t segment, float along) const {
    const Corners& corners = InWorld();
    const float distance =
        corners.distances[segment] + (corners.distances[segment + 1] - corners.distances[segment]) * along;
    const Vec3 direction = Lerp(corners.directions[segment], corners.directions[segment + 1], along);
    return {.position = Lerp(corners.positions[segment], corners.positions[segment + 1], along),
            .fraction = static_cast<double>(distance) / corners.distances.back(),
            .rotation = Quat::Facing(direction)};
}

// Worked out again whenever the object has moved since.
const Spline::Corners& Spline::InWorld() const {
    const Pose& pose = Object().WorldPose();
    // The pose is the cache's only key: the points are taken to stay as they were loaded.
    if (!corners_.positions.empty() && SamePose(corners_.pose, pose)) return corners_;

    // Each end point is mirrored beyond the end, so that the curve runs straight out of it.
    std::vector<Vec3> guides{points.front() * 2 - points[1]};
    // Points at 0, 6 and 14 on a line give the guides -6, 0, 6, 14, 22; section 0 takes the first
    // four and runs from 0 to 6.
    guides.insert(guides.end(), points.begin(), points.end());
    guides.push_back(points.back() * 2 - points[points.size() - 2]);

    Corners& corners = corners_;
    corners.pose = pose;
    corners.positions.clear();
    for (size_t section = 0; section + 1 < points.size(); ++section) {
        for (int piece = 0; piece < kPiecesPerSection; ++piece) {
            const Vec3 local =
                CentripetalCatmullRom(guides[section], guides[section + 1], guides[section + 2],
                                      guides[section + 3], static_cast<float>(piece) / kPiecesPerSection);
            corners.positions.push_back(pose.ToWorld(local));
        }
    }
    // A section leaves out its end, which the next one starts with, so the last point is added
    // here: three points give 2 * 24 + 1 = 49 corners.
    corners.positions.push_back(pose.ToWorld(points.back()));

    const size_t count = corners.positions.size();
    corners.directions.assign(count, {});
    corners.distances.assign(count, 0);
    for (size_t i = 0; i < count; ++i) {
        const Vec3 before = corners.positions[i == 0 ? 0 : i - 1];
        const Vec3 after = corners.positions[i + 1 == count ? i : i + 1];
        corners.directions[i] = Normalized(after - before);
        // Measured in the world, so the object's scale counts. The sum never falls, which the
        // binary search relies on.
        if (i > 0) corners.distances[i] = corners.distances[i - 1] + Distance(corners.positions[i], before);
    }
    return corners;
}

void Spline::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Required("points", points);
}

void Spline::OnLoaded() {
    // InWorld reads the second point and the last but one. With all points in one place the length
    // would be 0, and Sample divides by it.
    if (points.size() < 2) throw ContentError("expected at least two points");
    if (std::ranges::all_of(points, [this](Vec3 point) { return point == points.front(); })) {
        throw ContentError("expected points that are not all in one place");
    }
}

}  // namespace game
