/*
 * Turns the switched-on children into a grid, filled row by row from the top left. Grid settles
 * the numbers of columns and rows, CellOf finds one child's rectangle from its place in the count,
 * and Height gives the block's total height. Nothing is stored, so switching a child off closes
 * the gap at the next call.
 */
#include "engine/ui/layout.h"

#include "engine/content/field_table.h"

namespace engine {

Area Layout::CellOf(const SceneObject& child, Area room) const {
    const Vec2 grid = Grid();
    // A row of n cells has n - 1 gaps, so one extra spacing makes n equal pitches. A room 320 wide
    // with spacing 10 and 3 columns gives 330 / 3 = 110, a cell of 100 and its gap.
    const Vec2 shared = room.Size() + spacing;
    const Vec2 pitch{cell.x > 0 ? cell.x + spacing.x : shared.x / grid.x,
                     cell.y > 0 ? cell.y + spacing.y : shared.y / grid.y};

    const auto [row, column] = std::div(CountCells(&child), static_cast<int>(grid.x));
    // Offsets count from the middle of the block: three columns lie at -1, 0 and 1 pitches. The
    // row is subtracted because y is up and row 0 belongs at the top.
    const Vec2 center = room.Center() + Scaled(pitch, {column - (grid.x - 1) / 2, (grid.y - 1) / 2 - row});
    const Vec2 half = (pitch - spacing) / 2;
    return {center - half, center + half};
}

float Layout::Height() const {
    // Uses the authored cell height, not a share of the room. Three rows of 40 with spacing 10
    // give 3 * 50 - 10 = 140.
    return Grid().y * (cell.y + spacing.y) - spacing.y;
}

int Layout::CountCells(const SceneObject* end) const {
    int count = 0;
    // A null `end` matches no child, so the default counts them all.
    for (size_t i = 0; i < Object().ChildCount() && &Object().Child(i) != end; ++i)
        count += Object().Child(i).IsSwitchedOn();
    return count;
}

Vec2 Layout::Grid() const {
    // At least 1, so that an object with no cells does not divide by zero. Seven cells in 3
    // columns need ceil(7 / 3) = 3 rows.
    const float count = static_cast<float>(std::max(CountCells(), 1));
    const float across = columns > 0 ? static_cast<float>(columns) : count;
    return {across, std::ceil(count / across)};
}

void Layout::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("columns", columns);
    table.Field("cell", cell);
    table.Field("spacing", spacing);
    table.Field("fitHeight", fitHeight);
}

}  // namespace engine
