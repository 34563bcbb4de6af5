// Searching and visiting an object's children and the objects below it.
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "game/prelude.h"

namespace game {

namespace TransformExtensions {

// A child of that name, else the first found below each child in turn, depth first. Destroyed objects are
// passed by.
Ref<SceneObject> FindDeepChild(const SceneObject& parent, std::string_view name);
// On the object itself, then depth first on everything below it.
void TraverseAndExecute(SceneObject& current, const std::function<void(SceneObject&)>& action);
// Calls func on every object of the subtree, without stopping at a false; true when every call was true.
bool TraverseExecuteAndCheck(SceneObject& current, const std::function<bool(SceneObject&)>& func);
// Sets the parent, keeping the pose in the world.
SceneObject& AddParent(SceneObject& transform, Ref<SceneObject> parent);

// action(child), or action(child, index), each followed by up to three extra arguments.
template <class Action, class... Extra>
void ForEachChild(const SceneObject& transform, Action action, const Extra&... extra) {
    static_assert(sizeof...(Extra) <= 3, "up to three extra arguments");
    const std::vector<Ref<SceneObject>> children = transform.Children();
    for (size_t i = 0; i < children.size(); ++i) {
        if constexpr (std::is_invocable_v<Action&, SceneObject&, int, const Extra&...>) {
            action(*children[i], static_cast<int>(i), extra...);
        } else {
            action(*children[i], extra...);
        }
    }
}

}  // namespace TransformExtensions

}  // namespace game
