// Makes a chasing dog in a staged scene leap once, when it passes a fixed point, with an attack clip of its
// own in place of the one its animator plays.
#pragma once

#include <memory>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "game/prelude.h"

namespace game {

class DogVideoJump : public Component {
public:
    // Replaces the first of the animator's clips whose name has "Attack" in it.
    Ref<engine::AnimationClip> AnimationClip;
    Ref<SceneObject> jumpPoint;

    void Describe(FieldTable& table) override;

protected:
    void OnStart() override;
    void OnFrame() override;

    Ref<Animator> animator;
    // Made here, so it lives as long as the dog that plays it.
    std::unique_ptr<AnimatorOverrideController> animatorOverrideController;

private:
    // Two frames after the start: gives the model's animator a copy of its controller with the dog's own
    // attack clip in it.
    engine::Routine Routine();
    void Leap();

    bool triggered = false;
};

}  // namespace game
