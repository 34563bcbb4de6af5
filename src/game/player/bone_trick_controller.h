// The bone that a revived runner carries: dropped once, in place of its life, for the dogs to run after.
#pragma once

#include <functional>

#include "engine/content/template.h"
#include "game/prelude.h"

namespace game {

class BoneTrickController final : public Component {
public:
    bool HasBone() const { return hasBone_; }

    // Gives the runner a bone. `action` runs when it is dropped, unless its owner is gone by then.
    void Initialize(Ref<Referable> owner, std::function<void()> action);
    void DropBone(Vec3 pos);

    void Describe(FieldTable& table) override;

private:
    SceneObject& ThrowBone(Vec3 pos) const;

    Ref<Template> Bone;

    Listeners eventList;
    bool hasBone_ = false;
};

}  // namespace game
