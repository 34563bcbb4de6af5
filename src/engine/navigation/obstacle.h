// A box that agents walk round for as long as this component is enabled.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Its outline is cut into the mesh when that is baked, so it cannot move, and switching it costs next to
// nothing. A collider on the same object is not baked.
class NavigationObstacle final : public Component {
public:
    // Along the world's axes.
    Bounds WorldBounds() const;

    void Describe(FieldTable& table) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Vec3 center_;
    Vec3 size_ = kOne;
};

}  // namespace engine
