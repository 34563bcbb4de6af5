/*
 * Holds an object's anchors, pivot and size, and converts between these and positions on the
 * canvas or the screen. The anchored position is kept in the object's local position, not in a
 * field of its own. What depends on the parents is asked of Placement at each call, which walks up
 * to the canvas.
 */
#include "engine/ui/rectangle.h"

#include "engine/content/field_table.h"
#include "engine/ui/placement.h"

namespace engine {
namespace {

// A name, a point [x, y], or the two corners [[x, y], [x, y]].
Area ReadAnchors(const Node& node) {
    if (node.IsScalar()) {
        // The order of the names is the grid itself, three to a row from the bottom. "Right" is
        // index 5, so x = 5 % 3 * 0.5 = 1 and y = 5 / 3 * 0.5 = 0.5, with a whole-number division.
        const int index = ReadEnum(node, {"BottomLeft", "Bottom", "BottomRight", "Left", "Center", "Right",
                                          "TopLeft", "Top", "TopRight", "Fill"});
        const Vec2 point{index % 3 * 0.5f, index / 3 * 0.5f};
        // "Fill" has no place in that grid, so its computed point is dropped.
        return node.Scalar() == "Fill" ? Area{{0, 0}, {1, 1}} : Area{point, point};
    }
    const std::vector<Node>& items = node.Items();
    // A plain point also has two items, so the first must itself be a list for them to be corners.
    if (items.size() == 2 && items[0].IsList()) return {ReadVec2(items[0]), ReadVec2(items[1])};
    return {ReadVec2(node), ReadVec2(node)};
}

}  // namespace

Vec2 Rectangle::AnchoredPosition() const {
    const Vec3 position = Object().LocalPosition();
    return {position.x, position.y};
}

void Rectangle::SetAnchoredPosition(Vec2 position) {
    // Puts the depth back to 0.
    Object().SetLocalPosition({position.x, position.y, 0});
}

void Rectangle::SetOffsets(Vec2 min, Vec2 max) {
    size = max - min;
    // The pivot lies its share of the new size from the lower corner, so size must be set first.
    // Offsets (-10, -20) and (30, 20) with a centred pivot give size (40, 40) and position (10,
    // 0).
    SetAnchoredPosition(min + Scaled(size, pivot));
}

Vec2 Rectangle::Extent() const {
    return Placement::Of(Object()).area.Size();
}

Vec2 Rectangle::ScreenPosition() const {
    return Placement::Of(Object()).origin;
}

void Rectangle::SetScreenPosition(Vec2 pixels) {
    const Placement parent = Placement::Of(*Object().Parent());
    // Shifts by the difference of two points in the parent's space, so the anchor cancels out and
    // need not be known. The object must have a parent. Under a flat parent both points are zero
    // and the position stays.
    SetAnchoredPosition(AnchoredPosition() + parent.ToLocal(pixels) - parent.ToLocal(ScreenPosition()));
}

void Rectangle::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Custom("anchor", [this](const Node& node, Reader&) {
        const Area anchors = ReadAnchors(node);
        anchorMin = anchors.min;
        anchorMax = anchors.max;
    });
    table.Field("pivot", pivot);
    table.Field("size", size);
    table.Computed("extent", [this] { return Extent(); });
    table.Computed("screenPosition", [this] { return ScreenPosition(); });
}

}  // namespace engine
