// The menu's features that open as the player gets on, the dog care center, the missions and the toys, each
// announced once by a pop-up; and the panel that asks once for a rating in the store. A save flag keeps each
// feature open for good once the player has pressed its pop-up's next button.
#pragma once

#include <optional>

#include "engine/machine/action.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Button;
class Image;
}  // namespace engine

namespace game {

class IntMarketItemDictionaryData;

// When the machine wakes, shows the dog care button if the feature is open, or opens it silently from level
// index 7 on. On entry at index 5 it shows the pop-up, whose next button leads into the dog care center.
class CheckDogCareUnlock final : public Action {
public:
    void OnNextButton();

    void Describe(FieldTable& table) override;

private:
    void OnWake() override;
    void OnEnter() override;
    Routine OpenDogCareCenter();

    Ref<SceneObject> DogCareButton;
    Ref<SceneObject> DogCareUnlockView;
    Ref<Button> UnlockNextButton;
    Ref<SceneObject> Panel;  // the pop-up's backdrop
    Ref<Animator> PopupAnimator;
    Variable<int> SceneIndex;
    Variable<bool> HasUnlock;  // set when the pop-up opens, if it is bound
};

// As CheckDogCareUnlock for the mission screen, whose pop-up shows at level index 11 and leads nowhere else.
class CheckMissionUnlock final : public Action {
public:
    void OnNextButton();

    void Describe(FieldTable& table) override;

private:
    void OnWake() override;
    void OnEnter() override;

    Ref<SceneObject> MissionButton;
    Ref<SceneObject> MissionUnlockView;
    Ref<Button> UnlockNextButton;
    Ref<SceneObject> DogCareButton;
    Ref<SceneObject> Panel;
    Ref<Animator> PopupAnimator;
    Variable<int> SceneIndex;
    Variable<bool> HasUnlock;
};

// The toys open at no fixed level: the pop-up waits for the first toy of the table that is unlocked in full,
// such as one from a gift box, and shows it on the pop-up and on the dog care button.
class CheckToysUnlock final : public Action {
public:
    void OnNextButton();

    void Describe(FieldTable& table) override;

private:
    void OnWake() override;
    void OnEnter() override;

    Ref<SceneObject> ToysButton;
    Ref<SceneObject> ToysUnlockView;
    Ref<Button> UnlockNextButton;
    Ref<SceneObject> Panel;
    Ref<Image> ToyIcon;  // on the pop-up
    Ref<Animator> PopupAnimator;
    Ref<Image> DCCDefaultIcon;                        // on the dog care button
    Ref<Image> DCCIcon;                               // on the dog care button, in its place
    Ref<IntMarketItemDictionaryData> DictionaryData;  // the toys
    Variable<bool> HasUnlock;
};

// On the rate-us panel, beside its animator with the triggers "Show" and "Hide". Each time it is enabled at
// level label 8 it asks, unless it has asked before on this save; "yes" opens the store page of the settings.
class RateUsPanel final : public Component {
public:
    void Rate();
    void Skip();

    void Describe(FieldTable& table) override;
    void OnLoaded() override;

private:
    void OnEnabled() override;
    Routine HideAfterRating();
    void LetGoOfButtons();

    Ref<Button> YesButton;
    Ref<Button> NoButton;
    std::optional<Variable<int>> levelLabel;  // the global "LevelLabel", found on first use
};

}  // namespace game
