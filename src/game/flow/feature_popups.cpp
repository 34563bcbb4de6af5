/*
 * Opens three menu features and asks for a rating, with save flags as the record of what has
 * already happened. The three checks work in steps: waking decides whether the menu button shows,
 * entering may open the pop-up and then finishes, and the press on the next button, which can come
 * after that, saves the flag, triggers the closing animation and shows the button. Because the
 * flag waits for the press, a pop-up left unanswered can open again. The rating panel works the
 * other way round and saves its flag before it asks.
 */
#include "game/flow/feature_popups.h"

#include "engine/animation/animator.h"
#include "engine/content/field_table.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/foundation/data_asset.h"
#include "game/foundation/save_keys.h"
#include "platform/browser.h"
#include "platform/settings.h"

namespace game {
namespace {

// Level indices.
constexpr int kDogCarePopupAt = 5;
constexpr int kDogCareOpensFrom = 7;  // when the machine wakes, without the pop-up
constexpr int kMissionPopupAt = 11;
constexpr int kMissionShownFrom = 12;  // on entry, without the pop-up

constexpr float kDogCareCenterAfter = 1.2f;  // seconds of game time after the next button
constexpr float kRateUsHiddenAfter = 1;      // seconds of game time after "yes"
constexpr int kRateUsAtLevelLabel = 8;

void OpenPopup(SceneObject& view, Animator& animator, const char* trigger) {
    view.SetActive(true);
    animator.SetTrigger(trigger);
}

// HasUnlock is optional in the Describe methods, so an unbound one is passed over.
void MarkUnlock(Variable<bool>& hasUnlock) {
    if (hasUnlock.IsBound()) hasUnlock.Set(true);
}

void ClosePopup(SceneObject& view, SceneObject& panel) {
    view.SetActive(false);
    panel.SetActive(false);
}

// Towards the front of its parent's children, as far as the first place.
void MoveOneEarlier(SceneObject& object) {
    // The object must have a parent. The scan starts at 1, so a first child matches nothing and
    // stays put, while a child at index 3 moves to 2.
    const SceneObject& parent = *object.Parent();
    for (size_t i = 1; i < parent.ChildCount(); ++i) {
        if (&parent.Child(i) == &object) return object.SetSiblingIndex(i - 1);
    }
}

}  // namespace

// --- CheckDogCareUnlock

void CheckDogCareUnlock::OnWake() {
    const bool unlocked = SaveFile().Load(SaveKeys::DogCareUnlocked);
    // Without the flag, indices up to 6 hide the button. From 7 on the flag is saved here, so a
    // later OnEnter finds the feature open and puts the pop-up away.
    if (!unlocked && SceneIndex.Get() < kDogCareOpensFrom) return DogCareButton->SetActive(false);
    if (!unlocked) SaveFile().Save(SaveKeys::DogCareUnlocked, true);
    DogCareButton->SetActive(true);
}

void CheckDogCareUnlock::OnEnter() {
    const int index = SceneIndex.Get();
    // At index 5 without the flag the pop-up opens; at 5 with the flag, or at 6, the branch below
    // runs; at 4 neither does, and the button stays as OnWake left it.
    if (index == kDogCarePopupAt && !SaveFile().Load(SaveKeys::DogCareUnlocked)) {
        OpenPopup(*DogCareUnlockView, *PopupAnimator, "UnlockDogCare");
        // The action finishes while the pop-up is still open, so this listener stays on until the
        // press itself removes it.
        UnlockNextButton->onClick.Add(this, &CheckDogCareUnlock::OnNextButton);
        MarkUnlock(HasUnlock);
    } else if (index >= kDogCarePopupAt) {
        // At the pop-up's own index once it has been answered, and at any later one.
        ClosePopup(*DogCareUnlockView, *Panel);
        DogCareButton->SetActive(true);
    }
    Finish();
}

void CheckDogCareUnlock::OnNextButton() {
    // Taken off first, so that a second press while the pop-up closes cannot start a second
    // routine and send the event twice.
    UnlockNextButton->onClick.Remove(this, &CheckDogCareUnlock::OnNextButton);
    SaveFile().Save(SaveKeys::DogCareUnlocked, true);
    PopupAnimator->SetTrigger("DeactivateDogCareUnlock");
    DogCareButton->SetActive(true);
    StartRoutine(OpenDogCareCenter());
}

Routine CheckDogCareUnlock::OpenDogCareCenter() {
    co_await Seconds(kDogCareCenterAfter);
    Send("DogCareCenter");
}

// The required references are used above without a null test; a new one that may be left empty
// needs its own check.
void CheckDogCareUnlock::Describe(FieldTable& table) {
    table.Required("DogCareButton", DogCareButton);
    table.Required("DogCareUnlockView", DogCareUnlockView);
    table.Required("UnlockNextButton", UnlockNextButton);
    table.Required("Panel", Panel);
    table.Required("PopupAnimator", PopupAnimator);
    table.Field("SceneIndex", SceneIndex);
    table.Field("HasUnlock", HasUnlock);
}

// --- CheckMissionUnlock

void CheckMissionUnlock::OnWake() {
    const bool unlocked = SaveFile().Load(SaveKeys::MissionUnlocked);
    if (!unlocked && SceneIndex.Get() < kMissionPopupAt) return MissionButton->SetActive(false);
    if (!unlocked) SaveFile().Save(SaveKeys::MissionUnlocked, true);
    MissionButton->SetActive(true);
}

// The closing branch starts one index after the pop-up's own, so at 11 with the flag saved neither
// branch runs and the button stays as OnWake left it.
void CheckMissionUnlock::OnEnter() {
    const int index = SceneIndex.Get();
    if (index == kMissionPopupAt && !SaveFile().Load(SaveKeys::MissionUnlocked)) {
        OpenPopup(*MissionUnlockView, *PopupAnimator, "UnlockMission");
        UnlockNextButton->onClick.Add(this, &CheckMissionUnlock::OnNextButton);
        MoveOneEarlier(*DogCareButton);
        MarkUnlock(HasUnlock);
    } else if (index >= kMissionShownFrom) {
        ClosePopup(*MissionUnlockView, *Panel);
        MissionButton->SetActive(true);
    }
    Finish();
}

void CheckMissionUnlock::OnNextButton() {
    UnlockNextButton->onClick.Remove(this, &CheckMissionUnlock::OnNextButton);
    SaveFile().Save(SaveKeys::MissionUnlocked, true);
    PopupAnimator->SetTrigger("DeactivateMissionUnlock");
    MissionButton->SetActive(true);
}

void CheckMissionUnlock::Describe(FieldTable& table) {
    table.Required("MissionButton", MissionButton);
    table.Required("MissionUnlockView", MissionUnlockView);
    table.Required("UnlockNextButton", UnlockNextButton);
    table.Required("DogCareButton", DogCareButton);
    table.Required("Panel", Panel);
    table.Required("PopupAnimator", PopupAnimator);
    table.Field("SceneIndex", SceneIndex);
    table.Field("HasUnlock", HasUnlock);
}

// --- CheckToysUnlock

void CheckToysUnlock::OnWake() {
    ToysButton->SetActive(SaveFile().Load(SaveKeys::ToysUnlocked));
}

void CheckToysUnlock::OnEnter() {
    if (SaveFile().Load(SaveKeys::ToysUnlocked)) {
        ClosePopup(*ToysUnlockView, *Panel);
        ToysButton->SetActive(true);
        return Finish();
    }

    for (const auto& [level, toy] : DictionaryData->Data()) {
        // Both tests must hold: a toy that is merely unlocked, but not completely, is passed over
        // and the search goes on.
        if (!toy->isUnlocked() || !toy->CompletelyUnlocked()) continue;
        ToyIcon->sprite = toy->Icon();
        DCCDefaultIcon->Object().SetActive(false);
        DCCIcon->sprite = toy->Icon();
        DCCIcon->Object().SetActive(true);
        OpenPopup(*ToysUnlockView, *PopupAnimator, "UnlockToys");
        UnlockNextButton->onClick.Add(this, &CheckToysUnlock::OnNextButton);
        MarkUnlock(HasUnlock);
        Log("Toys unlock view");
        // One toy is enough. If the second and third toys are both complete, the second is shown,
        // and the next button gets a single listener.
        break;
    }
    Finish();
}

void CheckToysUnlock::OnNextButton() {
    UnlockNextButton->onClick.Remove(this, &CheckToysUnlock::OnNextButton);
    SaveFile().Save(SaveKeys::ToysUnlocked, true);
    PopupAnimator->SetTrigger("DeactivateToysUnlock");
    ToysButton->SetActive(true);
    Log("Next button ");
}

void CheckToysUnlock::Describe(FieldTable& table) {
    table.Required("ToysButton", ToysButton);
    table.Required("ToysUnlockView", ToysUnlockView);
    table.Required("UnlockNextButton", UnlockNextButton);
    table.Required("Panel", Panel);
    table.Required("ToyIcon", ToyIcon);
    table.Required("PopupAnimator", PopupAnimator);
    table.Required("DCCDefaultIcon", DCCDefaultIcon);
    table.Required("DCCIcon", DCCIcon);
    table.Required("DictionaryData", DictionaryData);
    table.Field("HasUnlock", HasUnlock);
}

// --- RateUsPanel

void RateUsPanel::OnEnabled() {
    if (!levelLabel) levelLabel = Global<int>("LevelLabel");
    // Once the flag is saved, this returns before the listeners are added, so they are not added
    // again when the panel is next enabled.
    if (levelLabel->Get() != kRateUsAtLevelLabel || SaveFile().Load(SaveKeys::RateUsShowed)) return;
    // Saved before it shows, so that it asks once even if the game ends before an answer.
    SaveFile().Save(SaveKeys::RateUsShowed, true);
    Object().Get<Animator>()->SetTrigger("Show");
    YesButton->onClick.Add(this, &RateUsPanel::Rate);
    NoButton->onClick.Add(this, &RateUsPanel::Skip);
}

void RateUsPanel::Rate() {
    // Both listeners go, whichever button was pressed, so the panel takes one answer.
    LetGoOfButtons();
    StartRoutine(HideAfterRating());
    Use<platform::Browser>().Open(Use<platform::Settings>().storePageAddress);
}

void RateUsPanel::Skip() {
    LetGoOfButtons();
    Object().Get<Animator>()->SetTrigger("Hide");
}

Routine RateUsPanel::HideAfterRating() {
    co_await Seconds(kRateUsHiddenAfter);
    Object().Get<Animator>()->SetTrigger("Hide");
}

void RateUsPanel::LetGoOfButtons() {
    YesButton->onClick.Remove(this, &RateUsPanel::Rate);
    NoButton->onClick.Remove(this, &RateUsPanel::Skip);
}

void RateUsPanel::OnLoaded() {
    // Checked at load, so that the methods above can use the animator without a test.
    if (!Object().Get<Animator>()) throw ContentError("RateUsPanel needs an Animator beside it");
}

void RateUsPanel::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Required("YesButton", YesButton);
    table.Required("NoButton", NoButton);
}

}  // namespace game
