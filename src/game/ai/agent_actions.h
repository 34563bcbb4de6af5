// The small actions that a dog's machine tunes its dog with: stopping, speed, the model's pace, a look round
// for other dogs, and leaving a bone's way clear.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/parameter_id.h"
#include "engine/machine/action.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

class AI;

class StopAI final : public Action {
private:
    void OnEnter() override;
};

// Sets the dog's speed as a share of its authored one.
class SetAISpeed final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnLeave() override;

    float Multiplier = 1;
    Variable<float> MultiplierAsValue;  // wins over Multiplier when set and not 0
    bool ResetOnExit = false;
    Ref<AI> myAI;
};

// Writes the dog's pace, its speed as a share of the agent's, to a float of the model's animator each frame.
// It never finishes.
class AISetAnimatorSpeed final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnFrame() override;
    void OnLeave() override;

    ObjectVariable Instance;  // the machine's own object unless given
    std::string Parameter = "Speed";
    bool ResetParameterOnExit = false;
    Ref<AI> myAI;
    ParameterId hash;
    Ref<Animator> animator;
};

// Looks for dogs within a radius, once or every CheckPeriod seconds, and says what it found.
class CheckAIsInDistance final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnWake() override;
    void OnEnter() override;
    void OnFrame() override;
    void Check();

    float Radius = 0;
    MachineEvent AIFoundEvent;
    MachineEvent AINotFoundEvent;  // only when it checks once
    float CheckPeriod = 0;         // seconds; 0 checks once and finishes
    Variable<std::vector<Ref<SceneObject>>> StoredAIs;
    float timer = 0;  // kept from one entry of the state to the next
    Ref<SceneObject> transform;
};

// While a dog runs for a dropped bone, it catches nobody. The run itself is the machine's.
class MoveToBone final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnLeave() override;

    ObjectVariable DroppedBone;  // not read
    Ref<Collider> collider;
};

}  // namespace game
