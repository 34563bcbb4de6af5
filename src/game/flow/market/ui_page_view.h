// The pager of a market screen: pages side by side in a strip that follows a horizontal drag, and that
// glides to the nearest whole page when the drag ends.
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/ui/control.h"
#include "game/prelude.h"

namespace engine {
class Rectangle;
}

namespace game {

// Its own rectangle is as wide as one page. The pages stretch over `pageParent`, the strip that moves.
class UIPageView final : public DragHandler {
public:
    std::vector<Ref<Rectangle>> pages;
    Ref<Rectangle> pageParent;
    float intensity = 1;  // how far the strip moves for each pixel that the pointer moves

    void Describe(FieldTable& table) override;

private:
    void OnStart() override;
    void OnDragBegan(Vec2 pointer) override;
    void OnDragged(Vec2 pointer) override;
    void OnDragEnded() override;

    Vec3 lastDragPos;
    int pageWidth = 0;  // canvas units
    int range = 0;      // canvas units
    Tween sequence;
};

}  // namespace game
