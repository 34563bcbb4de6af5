// A tree of scene objects that the game makes copies of while it runs.
#pragma once

#include <memory>

#include "engine/content/asset.h"
#include "engine/content/blueprint.h"
#include "engine/scene/scene_object.h"

namespace engine {

// A field of type Ref<Template> takes a template's name, or an object written as in a scene:
// `{use: bone, scale: 2}`.
class Template final : public Asset {
public:
    static constexpr std::string_view kFolder = "templates";

    // A copy at that place in the world. It wakes before the call returns.
    SceneObject& Instantiate(Vec3 position, Quat rotation = {}, Ref<SceneObject> parent = {}) const;
    // A copy with the template's own pose as its local pose.
    SceneObject& InstantiateUnder(SceneObject& parent) const;

    // A copy that is in no scene and never wakes, to be looked at.
    const SceneObject& Prototype() const { return *prototype_; }

private:
    friend class Content;

    Blueprint blueprint_;
    std::unique_ptr<SceneObject> prototype_;
};

}  // namespace engine
