// A cord of even thickness through a row of points: a rope, a cable, the arc of a throw.
#pragma once

#include <vector>

#include "engine/scene/listed_component.h"

namespace engine {

class Line final : public ListedComponent<Line> {
public:
    size_t PointCount() const { return through.empty() ? points.size() : through.size(); }
    // In the world.
    Vec3 DrawnPoint(size_t index) const;

    void Describe(FieldTable& table) override;

    std::vector<Vec3> points;  // in the world, unless `local`
    bool local = false;
    // In place of the points: objects, which it follows as they move.
    std::vector<Ref<SceneObject>> through;
    float width = 0.05f;
    Color color;
};

}  // namespace engine
