// Deals out equal cells to the children that are switched on: a row, a column or a grid.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/placement.h"

namespace engine {

// The block of cells is centred in the object's rectangle. A child is anchored to its cell.
class Layout final : public Component {
public:
    // 0 puts them all in one row.
    int columns = 0;
    // A width or height of 0 shares out the room that there is.
    Vec2 cell;
    Vec2 spacing;
    // Makes the object's own rectangle as high as the block, as the content of a scroll view needs.
    bool fitHeight = false;

    Area CellOf(const SceneObject& child, Area room) const;
    float Height() const;

    void Describe(FieldTable& table) override;

private:
    // The children that get a cell, up to but without `end`.
    int CountCells(const SceneObject* end = nullptr) const;
    // Columns and rows.
    Vec2 Grid() const;
};

}  // namespace engine
