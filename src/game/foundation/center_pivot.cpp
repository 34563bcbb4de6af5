/*
 * Works on the direct children of its object: recentres the parent under them, lifts low ones, or
 * reorders them.
 */
#include "game/foundation/center_pivot.h"

#include <algorithm>

#include "engine/content/field_table.h"
#include "engine/render/shape.h"
#include "game/foundation/vector_extensions.h"

namespace game {

void CenterPivot::CenterUsingPivots() {
    CenterOn([](const SceneObject& child) { return child.Position(); });
}

void CenterPivot::CenterUsingRenderers() {
    CenterOn([](const SceneObject& child) { return child.Get<Shape>()->WorldBounds().Center(); });
}

template <class PointOf>
void CenterPivot::CenterOn(PointOf pointOf) {
    SceneObject& self = Object();
    Log("Child Count : ", self.ChildCount());
    // Without children there is no middle to go to.
    if (self.ChildCount() == 0) return;

    // Children move with their parent, so their world positions are recorded before the parent
    // moves and put back afterwards. Children at x 2 and 6 give a centre of 4 and still stand at 2
    // and 6 at the end.
    children.clear();
    Vec3 sum;
    for (const Ref<SceneObject>& child : self.Children()) {
        children.emplace_back(child, child->Position());
        sum += pointOf(*child);
    }
    currentCenter = sum / static_cast<float>(children.size());

    self.SetPosition(currentCenter);
    for (const auto& [child, position] : children) child->SetPosition(position);
}

void CenterPivot::LimitY() {
    for (const Ref<SceneObject>& child : Object().Children()) {
        const Vec3 local = child->LocalPosition();
        if (local.y < minY) child->SetLocalPosition(Vector3Extensions::With(local, {.y = minY}));
    }
}

void CenterPivot::SortByX() {
    // Sorts a copy, because SetSiblingIndex changes the order of the children while the loop runs.
    // Children with equal x keep their present order.
    std::vector<Ref<SceneObject>> sorted = Object().Children();
    std::ranges::stable_sort(sorted, {}, [](const Ref<SceneObject>& child) { return child->Position().x; });
    for (size_t i = 0; i < sorted.size(); ++i) {
        Log("item pos : ", sorted[i]->Position().x);
        sorted[i]->SetSiblingIndex(i);
    }
}

void CenterPivot::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("minY", minY);
}

}  // namespace game
