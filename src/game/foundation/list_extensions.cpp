/*
 * Reuses or creates scene objects for the pools.
 */
#include "game/foundation/list_extensions.h"

#include "engine/content/template.h"

namespace game {

// Lets the header's component pool make copies while Template is only declared there.
SceneObject& ListExtensions::detail::Instantiate(const Template& source, Vec3 position, Quat quaternion) {
    return source.Instantiate(position, quaternion);
}

SceneObject& ListExtensions::GetOrInstantiate(std::vector<Ref<SceneObject>>& list, const Template& source,
                                              Vec3 position, Quat quaternion,
                                              const std::function<bool(const SceneObject&)>& condition) {
    for (const Ref<SceneObject>& item : list) {
        // Empty references are skipped before the condition, which needs a real object; they stay
        // in the list.
        if (!item || !condition(*item)) continue;
        // Nothing marks the object as taken, so the condition must reject those still in use.
        item->Place(position, quaternion);
        return *item;
    }
    return InstantiateAndAdd(list, source, position, quaternion);
}

SceneObject& ListExtensions::InstantiateAndAdd(std::vector<Ref<SceneObject>>& list, const Template& source,
                                               Vec3 position, Quat quaternion) {
    SceneObject& copy = detail::Instantiate(source, position, quaternion);
    list.push_back(copy);
    return copy;
}

}  // namespace game
