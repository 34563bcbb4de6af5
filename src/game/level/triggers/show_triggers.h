// The triggers that change what the player sees as the runner passes: props, guide arrows and the camera.
#pragma once

#include <vector>

#include "game/foundation/camera_manager.h"
#include "game/level/trigger.h"
#include "game/player/animation/parameter_to_set.h"

namespace game {

// Sets a trigger parameter on one animator, or on several.
class AnimatorTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;

private:
    void OnRevive() override;

    std::vector<Ref<engine::Animator>> Targets() const;
    void Play() const;
    void DelayedCall() const;

    bool MultipleAnimator = false;
    Ref<engine::Animator> Animator;  // without one, the first entry takes that of this object
    std::vector<Ref<engine::Animator>> Animators;
    ParameterId Parameter = "Play";
    float delay = 0;                 // seconds
    bool hasExtraParameter = false;  // it is written in place of Parameter, but only after a delay
    ParameterToSet extraParameter;
};

// Shows the next guide arrow at the entry, and hides the last one at the exit.
class ArrowTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    bool TriggerExit(SceneObject& leaver) override;
    void Describe(FieldTable& table) override;

private:
    void OnRevive() override;

    Ref<SceneObject> oldArrow;
    Ref<SceneObject> newArrow;
};

// Shows the boss banner on the game view.
class BossLevelTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
};

// Switches to another camera, even when locked.
class CameraTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;

private:
    game::CameraType CameraType = game::CameraType::Normal;
};

}  // namespace game
