// Moves an object's origin to the middle of its children while they stay where they are, and tidies the
// children: a floor for their height, and an order by x.
#pragma once

#include <utility>
#include <vector>

#include "game/prelude.h"

namespace game {

class CenterPivot final : public Component {
public:
    // The middle of the children's origins.
    void CenterUsingPivots();
    // The middle of the centres of the children's shapes; each child must have one.
    void CenterUsingRenderers();
    // Raises each child whose local height is below minY to minY.
    void LimitY();
    // Orders the children by their x in the world, lowest first.
    void SortByX();

    void Describe(FieldTable& table) override;

private:
    template <class PointOf>
    void CenterOn(PointOf pointOf);

    // Each child with its position in the world, as the last centring found it.
    std::vector<std::pair<Ref<SceneObject>, Vec3>> children;
    Vec3 currentCenter;
    float minY = 0;
};

}  // namespace game
