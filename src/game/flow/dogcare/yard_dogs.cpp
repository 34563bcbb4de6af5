/*
 * Keeps a dog model on each yard spot while the spot is enabled, and passes the toy throw on to
 * the spot's machine. Enabling starts ShowDog, which spreads the work over several frames: find
 * the machine, put a random model under it, settle the pose, then switch the swaying back on.
 * GetReadyToToy and OnToyThrown talk to the machine through its local variables and events, while
 * SetDogs collects the spots for the level's flow.
 */
#include "game/flow/dogcare/yard_dogs.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/spine_sway.h"
#include "engine/content/field_table.h"
#include "engine/content/template.h"
#include "engine/machine/state_machine.h"
#include "game/ai/ai.h"
#include "game/ai/steering_actions.h"
#include "game/foundation/data_asset.h"

namespace game {
namespace {

constexpr float kReadySpeed = 5;  // metres per second, to the dog's place in the line

// The model's supple back waits a step, until the model stands where it belongs.
void SetSwaying(const SceneObject& model, bool on) {
    if (const Ref<SpineSway> sway = model.GetBelow<SpineSway>(Search::All)) sway->SetEnabled(on);
}

}  // namespace

// --- DogCareCenterDogPlace

// The points outlive the yard and are never replaced: the first spot with points to wake gives them.
void DogCareCenterDogPlace::OnWake() {
    // This is a reference to the list shared through DGMoveToRandomPoints, so the assignment below
    // fills it for every reader.
    std::vector<Ref<SceneObject>>& points = *DGMoveToRandomPoints::randomPoints;
    if (!MovePoints || !points.empty()) return;
    points = MovePoints->Children();
}

void DogCareCenterDogPlace::OnEnabled() {
    StartRoutine(ShowDog());
}

void DogCareCenterDogPlace::OnDisabled() {
    if (dogInstance) dogInstance->Destroy();
}

Routine DogCareCenterDogPlace::ShowDog() {
    co_await NextFrame();
    if (dogInstance) dogInstance->Destroy();
    // Looked up only while myAI is unset, so a machine given by content wins over the one on the
    // first child.
    if (!myAI && Object().ChildCount() > 0) myAI = Object().Child(0).Get<StateMachine>();
    co_await NextFrame();
    PutOnModel();
    co_await NextFrame();
    dogInstance->SetLocalPosition({});
    dogInstance->SetLocalRotation({});
    if (!AnimationName.empty()) dogInstance->Get<Animator>()->SetBool(AnimationName, true);
    co_await NextFrame();
    co_await NextStep();
    SetSwaying(*dogInstance, true);
}

void DogCareCenterDogPlace::PutOnModel() {
    const std::vector<Ref<Template>>& models = DogsProxy->Data();
    // Some index is taken in any case, so DogsProxy must hold at least one model.
    const Template& model = *models[static_cast<size_t>(Random().Int(0, static_cast<int>(models.size())))];
    if (myAI) {
        SceneObject& machineObject = myAI->Object();
        machineObject.SetLocalPosition({});
        dogInstance = model.InstantiateUnder(machineObject);
        const std::vector<std::string_view> events = myAI->KnownEvents();
        if (std::ranges::count(events, "DogCareStarted") > 0) Log("HAS EVENT");
        Log("AI not null");
    } else {
        dogInstance = model.InstantiateUnder(Object());
    }
    SetSwaying(*dogInstance, false);
}

void DogCareCenterDogPlace::GetReadyToToy(Vec3 pos) {
    if (!myAI) return;
    // Needs the model that PutOnModel creates, so a spot with a machine must have got that far
    // before this is called.
    Animator& animator = *dogInstance->Get<Animator>();
    animator.SetBool("isRunning", true);
    animator.SetBool("isWalking", false);
    myAI->Object().Get<AI>()->agent->speed = kReadySpeed;
    // The position is written before the event, so that whatever the event starts reads the new
    // place and not the last throw's.
    myAI->Local<Vec3>("ReadyPosition").Set(pos);
    myAI->SendEvent("GetReadyToToy");
}

void DogCareCenterDogPlace::OnToyThrown(Ref<SceneObject> toy) {
    if (!myAI) return;
    myAI->Local<Ref<SceneObject>>("Toy").Set(toy);
    myAI->SendEvent("MoveToToy");
}

void DogCareCenterDogPlace::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("AnimationName", AnimationName);
    table.Required("DogsProxy", DogsProxy);
    table.Field("myAI", myAI);
    table.Field("MovePoints", MovePoints);
    table.State("dogInstance", dogInstance);
    table.Field("initialized", initialized);
}

// --- SetDogs

void SetDogs::OnEnter() {
    // exchange returns the old flag, so the list is built on the first entry only; IsActive is set
    // on every entry.
    if (!std::exchange(initialized, true)) {
        places.clear();
        for (const Ref<ContentObject>& place : DogPlaces.Get())
            places.push_back(place.As<DogCareCenterDogPlace>());
    }
    IsActive.Set(true);
    Finish();
}

void SetDogs::Describe(FieldTable& table) {
    table.Field("DogPlaces", DogPlaces);
    table.Field("IsActive", IsActive);
    table.State("initialized", initialized);
}

}  // namespace game
