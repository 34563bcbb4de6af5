// The dogs that live in the dog care yard. Each spot shows a dog model picked at random under the spot's own
// small machine, which wanders the yard and runs for a thrown toy; the first spot to wake gives the yard's
// wander points to every wandering dog.
#pragma once

#include <string>
#include <vector>

#include "engine/machine/action.h"
#include "game/prelude.h"

namespace engine {
class StateMachine;
}

namespace game {

class SceneObjectListData;

class DogCareCenterDogPlace final : public Component {
public:
    // An animator bool that is set on the shown model; empty for none.
    std::string AnimationName;
    Ref<SceneObjectListData> DogsProxy;  // the models to pick from
    // The yard dog's machine; the one on the spot's first child when content leaves it out. Without one the
    // model stands under the spot itself and takes no notice of toys.
    Ref<StateMachine> myAI;
    Ref<SceneObject> MovePoints;   // the parent of the yard's wander points
    Ref<SceneObject> dogInstance;  // the model shown now
    bool initialized = false;      // not read

    // Sends the dog running to its place in the line before a throw.
    void GetReadyToToy(Vec3 pos);
    // Sends the dog after the toy.
    void OnToyThrown(Ref<SceneObject> toy);

    void Describe(FieldTable& table) override;

private:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    Routine ShowDog();
    void PutOnModel();
};

// Takes the yard's dog places once, and says that the yard is lived in. It finishes at once.
class SetDogs final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    Variable<std::vector<Ref<ContentObject>>> DogPlaces;
    Variable<bool> IsActive;
    bool initialized = false;
    std::vector<Ref<DogCareCenterDogPlace>> places;
};

}  // namespace game
