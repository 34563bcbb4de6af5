/*
 * Walks an object's subtree by recursion, to find an object by name or to call a function on each
 * object, parent before child.
 */
#include "game/foundation/transform_extensions.h"

namespace game {

Ref<SceneObject> TransformExtensions::FindDeepChild(const SceneObject& parent, std::string_view name) {
    const std::vector<Ref<SceneObject>> children = parent.Children();
    for (const Ref<SceneObject>& child : children) {
        if (!child->IsDestroyed() && child->Name() == name) return child;
    }
    // A second pass, so that a direct child wins over a deeper object of the same name under an
    // earlier sibling.
    for (const Ref<SceneObject>& child : children) {
        if (child->IsDestroyed()) continue;
        if (const Ref<SceneObject> found = FindDeepChild(*child, name)) return found;
    }
    return {};
}

void TransformExtensions::TraverseAndExecute(SceneObject& current,
                                             const std::function<void(SceneObject&)>& action) {
    action(current);
    for (const Ref<SceneObject>& child : current.Children()) TraverseAndExecute(*child, action);
}

bool TransformExtensions::TraverseExecuteAndCheck(SceneObject& current,
                                                  const std::function<bool(SceneObject&)>& func) {
    bool all = func(current);
    for (const Ref<SceneObject>& child : current.Children()) {
        // The recursive call stands left of `&&`; the other way round, a false so far would skip
        // the child's whole subtree.
        all = TraverseExecuteAndCheck(*child, func) && all;
    }
    return all;
}

SceneObject& TransformExtensions::AddParent(SceneObject& transform, Ref<SceneObject> parent) {
    transform.SetParent(parent);
    return transform;
}

}  // namespace game
