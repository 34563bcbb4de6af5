// The actions that look after a dog's model: putting one on, tilting it to sloped ground, and pinning a rope
// to its neck.
#pragma once

#include "engine/content/template.h"
#include "engine/machine/action.h"
#include "game/prelude.h"

namespace game {

class AISetDestination;
class SceneObjectData;
class SceneObjectListData;

// Replaces the dog's model: with the unlocked one if there is one, else the chosen one, else one at random.
class SpawnDog final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnLeave() override;
    // Starts the weak-device check, once the device has been rated.
    void OnBenchmarked();
    Routine SpineCheck(Ref<SceneObject> model);

    ObjectVariable AnimatorInstance;
    Variable<Ref<Template>> UnlockedDog;  // used once, then cleared
    Variable<Ref<SceneObjectData>> ProxyAsVariable;
    Ref<SceneObjectListData> DogProxy;
    bool assigned = false;  // waiting for the rating as a benchmark listener
    Ref<SceneObject> spawned;
};

// Leans the dog onto the sliding ground under it, until the state's destination has been reached.
class AIGroundFitter final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnFrame() override;

    Vec3 originOffset = kUp;
    float maxRayDist = 1;
    bool FinishWithSetDestination = true;  // not read
    int Layer = 0;                         // the one physics layer that the ray sees
    Ref<SceneObject> transform;
    Ref<AISetDestination> setDestination;
    float baseOffset = 0;  // not read
    Variable<bool> activate;
    LayerMask mask = 0;
};

// Ties the end of a rope to the neck of the dog's model.
class PinRopeToDogsNeck final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    ObjectVariable Instance;  // the model
    ObjectVariable Pin;       // the rope's pin
};

}  // namespace game
