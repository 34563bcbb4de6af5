// A smooth path through points that content lists, such as the line that a glide follows. Fractions and
// distances are measured along the path, so that equal steps of either cover equal lengths of it.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

// A place on the path. The rotation's forward runs along the path, its up as near to the world's as it gets.
struct SplineSample {
    Vec3 position;
    double fraction = 0;  // 0 at the first point, 1 at the last
    Quat rotation;
};

// The path passes through every point, which are in its object's space, and it follows the object as that
// moves. Between two points it bends no more than its neighbours ask for, and never loops: a centripetal
// Catmull-Rom curve.
//
//     Spline: {points: [[0, 0, 0], [6, -1, 0], [14, -4, 0]]}
class Spline final : public Component {
public:
    // Between the fractions 0 and 1.
    float Length() const;
    // Fractions and distances beyond either end are taken at that end.
    SplineSample Evaluate(double fraction) const;
    SplineSample EvaluateAtDistance(float distance) const;
    // The place on the path nearest to the point; the earliest of several as near.
    SplineSample Project(Vec3 point) const;

    void Describe(FieldTable& table) override;
    void OnLoaded() override;

private:
    // Of the line that stands for the curve in the world.
    struct Corners {
        Pose pose;  // of the object, when they were worked out
        std::vector<Vec3> positions;
        std::vector<Vec3> directions;  // along the curve at each corner
        std::vector<float> distances;  // from the first corner
    };

    const Corners& InWorld() const;
    SplineSample Sample(size_t segment, float along) const;

    std::vector<Vec3> points;

    mutable Corners corners_;
};

}  // namespace game
