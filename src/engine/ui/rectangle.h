// The place of an object on the canvas, tied to its parent's rectangle. An object without one fills its
// parent.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// The object's local position is the anchored position: how far the pivot lies from its anchor, in canvas
// units with y up. Its turn and scale apply about the pivot.
class Rectangle final : public Component {
public:
    // Shares of the parent's rectangle. Where they differ, it stretches with the parent.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    // A share of its own rectangle.
    Vec2 pivot{0.5f, 0.5f};
    // How much larger it is than the space between its anchors.
    Vec2 size;

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    // Places its bottom left and top right corners, relative to their anchors.
    void SetOffsets(Vec2 min, Vec2 max);
    // Its width and height as laid out.
    Vec2 Extent() const;

    // Of its pivot, in pixels. This, not the object's position, is where it is seen.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 pixels);

    void Describe(FieldTable& table) override;
};

}  // namespace engine
