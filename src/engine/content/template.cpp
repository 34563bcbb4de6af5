/*
 * Builds a new tree of scene objects from the blueprint through Content and has a parent adopt it.
 */
#include "engine/content/template.h"

#include "engine/content/content.h"

namespace engine {

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, Ref<SceneObject> parent) const {
    SceneObject& holder = parent ? *parent : World::Current().Stage();
    // Position and rotation are given in world space; the scale is the blueprint's.
    const Pose local = holder.WorldPose().ToLocal(Pose{position, rotation, blueprint_.pose.scale});
    return holder.Adopt(Use<Content>().Build(blueprint_, local));
}

SceneObject& Template::InstantiateUnder(SceneObject& parent) const {
    return parent.Adopt(Use<Content>().Build(blueprint_, blueprint_.pose));
}

}  // namespace engine
