// The actions of the dog care machine that run the yard's upgrades: setting the yard up, walking the
// player's dog to a part, paying for the part's next stage (or offering a video for it), showing that stage,
// the reminders of what can be afforded, and turning the yard's camera with a drag.
#pragma once

#include <vector>

#include "engine/animation/parameter_id.h"
#include "engine/machine/action.h"
#include "game/flow/level_end.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Template;
}  // namespace engine

namespace game {

class DogCareCenterDogPlace;
class UIUpgradable;

// Shows each part at its saved stage, the coin total wherever it is counted, and puts the player's dog at its
// place in the yard. It finishes at once.
class InitializeDogCareCenter final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void ShowStages(int coin);
    void ShowCoins(int coin);

    std::vector<Ref<SceneObject>> DogCareParts;                     // each with a UIUpgradable
    Variable<std::vector<Ref<DogCareCenterDogPlace>>> PlacesArray;  // written: the yard's dog places
    CoinTextList CoinTexts;
    ObjectVariable Character;  // the player's dog in the yard
};

// Walks the player's dog along x until it stands 4 left of the part, and sets Moved on arrival. It finishes
// once it has arrived.
class MoveCharacterToUpgrade final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnWake() override;
    void OnEnter() override;
    void OnStep() override;
    void OnLeave() override;
    Vec3 Target() const;

    ObjectVariable Character;
    Ref<Animator> animator;  // on the dog's model, the first child of Character
    Ref<SceneObject> characterTransform;
    ParameterId speedHash = "Speed";
    Ref<SceneObject> Upgraded;       // the part to walk to
    Variable<float> CharacterSpeed;  // metres per second
    Variable<bool> Moved;            // written: the dog has arrived
};

// Once the dog has arrived, pays for the part's next stage and sends Affordable. Short of coins, it asks for
// a rewarded video with ShowRVEvent and waits in its state; with no video to be had, or at the top stage, it
// finishes without paying.
class CheckUpgradableAffordable final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnFrame() override;
    void TakeAction();

    Ref<UIUpgradable> Upgradable;
    CoinTextList CoinTexts;
    Variable<bool> Moved;
    MachineEvent Affordable;
    Ref<SceneObject> eventTarget;  // not read
    MachineEvent ShowRVEvent;      // broadcast to every machine
    Variable<bool> RVAvaiable;     // not read
    // The action has been taken in this entry of the state.
    bool finished = false;
};

// Climbs the part's ladder one stage and shows the new stage's model springing up, with a coin burst and a
// sound. It finishes at once.
class UpgradeDogCenter final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void ShowStage(SceneObject& holder, int stage) const;

    Ref<UIUpgradable> DogCarePart;
    Ref<Template> CoinParticle;
    Variable<bool> Moved;  // not read
};

// Redraws the upgrade cells with a finger on each that the coins more than pay for, and the new-toy hint once
// after a toy has been won. It finishes at once.
class FCons final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    std::vector<Ref<UIUpgradable>> items;
    Ref<SceneObject> Finger;  // the new-toy hint
    Variable<bool> NewToy;    // cleared once it has been shown
};

// Shows the red reminder icon once after a scene load when the coins more than pay for some part's next
// stage. It finishes at once.
class CheckDogCareUpgradables final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    std::vector<Ref<UIUpgradable>> DogCareParts;
    Ref<SceneObject> RedIcon;
    Variable<bool> NewLoaded;  // cleared by every check
};

// Turns the yard's camera rig about its own up axis as the pointer is dragged sideways, and brings the yard
// out the first time. It never finishes.
class ControlDogCareCamera final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnFrame() override;

    Ref<SceneObject> LeftCorner;     // not read
    Ref<SceneObject> RightCorner;    // not read
    Ref<SceneObject> LookTransform;  // not read
    Ref<SceneObject> cam;            // the yard's camera rig
    Ref<SceneObject> ChildObjects;   // the yard's content
    float TurnSpeed = 1;             // degrees per pixel per second
    Vec2 lastInput;                  // pixels
};

}  // namespace game
