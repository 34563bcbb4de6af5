// A box that agents walk round for as long as this component is enabled.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// It cuts a hole where its object stands when it is enabled. Switching it rebuilds only the mesh around it.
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
