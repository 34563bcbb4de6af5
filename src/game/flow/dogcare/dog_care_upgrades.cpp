/*
 * Runs the yard's upgrades as machine actions that meet in the saved coin total, each part's
 * UpgradeableItem ladder and the Moved variable. MoveCharacterToUpgrade sets Moved when the dog
 * stands beside the part; CheckUpgradableAffordable waits for that flag, takes the price out of
 * the save and sends Affordable; UpgradeDogCenter climbs the ladder and swaps the stage model.
 * UpgradeDogCenter itself neither checks nor charges coins, so whatever leads to it must have
 * settled the price. The coin total is read from the save on use, not kept between entries.
 */
#include "game/flow/dogcare/dog_care_upgrades.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/content/field_table.h"
#include "engine/content/template.h"
#include "engine/machine/state_machine.h"
#include "engine/ui/text_label.h"
#include "game/flow/dogcare/ui_upgradable.h"
#include "game/flow/dogcare/yard_dogs.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/static_context.h"
#include "game/foundation/upgrade_data.h"

namespace game {
namespace {

constexpr Vec3 kCharacterPlace{2, 0.15f, -0.27f};  // the player's dog's local position in the yard
constexpr float kStandLeftOfPart = 4;              // metres along x
constexpr float kNoWalkWithin = 1;                 // metres along x from the target
constexpr float kArrivedWithin = 0.4f;             // metres along x from the target
constexpr float kStageSpringTime = 0.75f;          // seconds
constexpr Vec3 kCoinBurstAbove{0, 1, 0};           // from the stage holder

void ShowTotal(const CoinTextList& texts, int total) {
    for (const Ref<TextLabel>& text : texts.Get()) {
        if (text) text->text = Text(total);
    }
}

// Strictly more than the next stage costs: what the reminders ask for.
bool MoreThanPays(const UIUpgradable& cell, int coin) {
    // With 100 coins and a cost of 100 this is false, although TakeAction would accept the same
    // purchase. IsUpgradeable comes first so that the -1 cost of a finished ladder does not count
    // as affordable.
    const UpgradeableItemData& ladder = *cell.UpgradeableItem;
    return ladder.IsUpgradeable() && coin > ladder.GetCost();
}

}  // namespace

// --- InitializeDogCareCenter

void InitializeDogCareCenter::OnEnter() {
    const int coin = SaveFile().Load(SaveKeys::Coin);
    ShowStages(coin);
    ShowCoins(coin);
    PlacesArray.Set(Owner().GetAllBelow<DogCareCenterDogPlace>(Search::All));
    Character->SetLocalPosition(kCharacterPlace);
    Finish();
}

// Child i of every holder shows exactly when the part is at stage i; a part with no stage shows nothing.
void InitializeDogCareCenter::ShowStages(int coin) {
    for (const Ref<SceneObject>& part : DogCareParts) {
        UIUpgradable& cell = *part->Get<UIUpgradable>();
        const UpgradeableItemData& ladder = *cell.UpgradeableItem;
        for (const Ref<SceneObject>& holder : cell.Transforms) {
            for (size_t i = 0; i < holder->ChildCount(); ++i) {
                // cmp_equal compares the unsigned child index with the signed stage by value, so a
                // negative stage matches no child instead of wrapping to a huge index.
                const bool shown = ladder.HasItem() && std::cmp_equal(i, ladder.GetIndex());
                holder->Child(i).SetActive(shown);
            }
        }
        cell.Refresh(coin);
    }
}

// A screen without a coin counter has none to fill.
void InitializeDogCareCenter::ShowCoins(int coin) {
    const std::vector<Ref<TextLabel>> texts = CoinTexts.Get();
    if (!texts.empty() && texts.front()) Log("Coin text: ", texts.front()->Object().Name());
    ShowTotal(CoinTexts, coin);
}

void InitializeDogCareCenter::Describe(FieldTable& table) {
    table.Field("DogCareParts", DogCareParts);
    table.Field("PlacesArray", PlacesArray);
    table.Field("CoinTexts", CoinTexts);
    table.Field("Character", Character);
}

// --- MoveCharacterToUpgrade

// The machine calls every action in each physics step, so there is nothing to switch on for them here.
void MoveCharacterToUpgrade::OnWake() {
    animator = Character->Child(0).Get<Animator>();
    characterTransform = animator->Object().Parent();
}

Vec3 MoveCharacterToUpgrade::Target() const {
    const Vec3 dog = characterTransform->Position();
    // A part at x = 10 gives a target at x = 6. Taking y and z from the dog itself keeps the walk
    // purely along x, whatever the part's height or depth.
    return {Upgraded->Position().x - kStandLeftOfPart, dog.y, dog.z};
}

void MoveCharacterToUpgrade::OnEnter() {
    animator->SetFloat(speedHash, 1);
    const Vec3 target = Target();
    // A dog already within a metre counts as arrived and is not turned: at x = 6.5 with the target
    // at 6, Moved is set at once.
    if (std::abs(target.x - characterTransform->Position().x) < kNoWalkWithin) {
        Moved.Set(true);
        return Finish();
    }
    characterTransform->LookAt(target);
}

// The step after arrival still moves the dog once more.
void MoveCharacterToUpgrade::OnStep() {
    if (Moved.Get()) Finish();
    const Vec3 target = Target();
    const Vec3 position = characterTransform->Position();
    // The step is not clipped at the target: at speed 5 and a step of 0.02 s the dog moves 0.1 m
    // each time. Arrival is a window of 0.4 m on either side, so a single step must stay below 0.8
    // m or it could jump across the window.
    const Vec3 moved = position + Normalized(target - position) * Time().StepTime() * CharacterSpeed.Get();
    characterTransform->SetPosition(moved);
    if (std::abs(target.x - moved.x) < kArrivedWithin) Moved.Set(true);
}

void MoveCharacterToUpgrade::OnLeave() {
    animator->SetFloat(speedHash, 0);
    // The walk may have turned the dog either way, so it is set facing right again.
    characterTransform->SetRotation(Quat::Facing(kRight));
}

void MoveCharacterToUpgrade::Describe(FieldTable& table) {
    table.Field("Character", Character);
    table.Required("Upgraded", Upgraded);
    table.Field("CharacterSpeed", CharacterSpeed);
    table.Field("Moved", Moved);
}

// --- CheckUpgradableAffordable

void CheckUpgradableAffordable::OnEnter() {
    finished = false;
    // If the dog is there already the action is taken on entry; otherwise OnFrame polls Moved
    // until it is.
    if (Moved.Get()) TakeAction();
}

void CheckUpgradableAffordable::OnFrame() {
    if (Moved.Get() && !finished) TakeAction();
}

// Pays at most once in an entry of the state: an Affordable that the machine does not leave on must not
// charge again in the next frame. A part at the top, whose cost reads -1, costs nothing and gets nothing.
void CheckUpgradableAffordable::TakeAction() {
    const int coin = SaveFile().Load(SaveKeys::Coin);
    const UpgradeableItemData& ladder = *Upgradable->UpgradeableItem;
    // This has to precede the price test: with 50 coins and a cost of -1, the test would pass and
    // the subtraction would leave 51.
    if (!ladder.IsUpgradeable()) return Finish();
    const int cost = ladder.GetCost();
    if (coin < cost) {
        if (!StaticContext::IsRVAvailable()) return Finish();
        StateMachine::Broadcast(ShowRVEvent);
        // No Finish here, so the action stays in its state while the video is on offer; the flag
        // keeps OnFrame from broadcasting the event again in each frame.
        finished = true;
        return;
    }

    // 120 coins less a cost of 100 leave 20. The cost is widened before it is negated, since
    // negating the smallest int would overflow.
    const int total = SaturatingSum(coin, -int64_t{cost});
    Log("Coins spent on ", Upgradable->Object().Name(), ": ", cost);
    SaveFile().Save(SaveKeys::Coin, total);
    ShowTotal(CoinTexts, total);
    // Set before the event goes out, so whatever Affordable sets off finds the coins saved and
    // this entry already closed to a second charge.
    finished = true;
    Send(Affordable);
}

void CheckUpgradableAffordable::Describe(FieldTable& table) {
    table.Required("Upgradable", Upgradable);
    table.Field("CoinTexts", CoinTexts);
    table.Field("Moved", Moved);
    table.Field("Affordable", Affordable);
    table.Field("eventTarget", eventTarget);
    table.Field("ShowRVEvent", ShowRVEvent);
    table.Field("RVAvaiable", RVAvaiable);
    table.State("finished", finished);
}

// --- UpgradeDogCenter

void UpgradeDogCenter::OnEnter() {
    const int coin = SaveFile().Load(SaveKeys::Coin);
    UpgradeableItemData& ladder = *DogCarePart->UpgradeableItem;
    // The climb comes before the redraw and before GetIndex below; in the other order the cell and
    // the holders would still show the old stage.
    ladder.Upgrade();
    DogCarePart->Refresh(coin);
    for (const Ref<SceneObject>& holder : DogCarePart->Transforms) {
        ShowStage(*holder, ladder.GetIndex());
        CoinParticle->Instantiate(holder->Position() + kCoinBurstAbove);
    }
    if (AudioManager::Instance) AudioManager::Instance->PlayClip("Upgrade");
    Finish();
}

// The new stage springs up from nothing to its own size; the others go.
void UpgradeDogCenter::ShowStage(SceneObject& holder, int stage) const {
    for (size_t i = 0; i < holder.ChildCount(); ++i) {
        SceneObject& model = holder.Child(i);
        if (std::cmp_not_equal(i, stage)) {
            model.SetActive(false);
            continue;
        }
        // The model's own size must be read before it is set to zero, as it is the value the tween
        // grows back to. Going from stage 1 to 2, child 2 springs up while the other children are
        // hidden.
        const Vec3 scale = model.LocalScale();
        model.SetLocalScale({});
        model.SetActive(true);
        TweenScale(model, scale, kStageSpringTime).WithEase(Ease::OutElastic);
    }
}

void UpgradeDogCenter::Describe(FieldTable& table) {
    table.Required("DogCarePart", DogCarePart);
    table.Required("CoinParticle", CoinParticle);
    table.Field("Moved", Moved);
}

// --- FCons

void FCons::OnEnter() {
    const int coin = SaveFile().Load(SaveKeys::Coin);
    for (const Ref<UIUpgradable>& cell : items) {
        // Set before Refresh, which hides this finger at the top stage and otherwise leaves it as
        // it is.
        cell->Finger->Object().SetActive(MoreThanPays(*cell, coin));
        cell->Refresh(coin);
    }
    if (NewToy.Get()) {
        // This Finger is the action's own new-toy hint, not a cell's. Clearing NewToy keeps a
        // later entry from bringing it up again.
        Finger->SetActive(true);
        NewToy.Set(false);
    }
    Finish();
}

void FCons::Describe(FieldTable& table) {
    table.Field("items", items);
    table.Field("Finger", Finger);
    table.Field("NewToy", NewToy);
}

// --- CheckDogCareUpgradables

void CheckDogCareUpgradables::OnEnter() {
    const int coin = SaveFile().Load(SaveKeys::Coin);
    if (NewLoaded.Get()) {
        for (const Ref<UIUpgradable>& part : DogCareParts) {
            const bool affordable = MoreThanPays(*part, coin);
            RedIcon->SetActive(affordable);
            // Each pass overwrites the icon, so stopping at the first affordable part keeps a
            // dearer one after it from switching the icon off.
            if (affordable) break;
        }
    } else {
        RedIcon->SetActive(false);
    }
    NewLoaded.Set(false);
    Finish();
}

void CheckDogCareUpgradables::Describe(FieldTable& table) {
    table.Field("DogCareParts", DogCareParts);
    table.Required("RedIcon", RedIcon);
    table.Field("NewLoaded", NewLoaded);
}

// --- ControlDogCareCamera

void ControlDogCareCamera::OnEnter() {
    // The rig is turned back to its zero rotation only when the yard is brought out; if the yard
    // is already on, the camera keeps the angle the player left it at.
    if (!ChildObjects->IsSwitchedOn()) {
        cam->SetRotation({});
        ChildObjects->SetActive(true);
    }
    lastInput = Pointer().Position();
}

void ControlDogCareCamera::OnFrame() {
    // A press starts a new drag from where it lands. Without this, letting go at x = 300 and
    // pressing at 700 would turn the camera by 400 pixels at once.
    if (Pointer().WentDown()) lastInput = Pointer().Position();
    if (!Pointer().IsHeld()) return;
    const float dx = Pointer().Position().x - lastInput.x;
    lastInput = Pointer().Position();
    // 50 pixels in a frame of 0.02 s at a TurnSpeed of 10 turn the rig by 10 degrees.
    cam->Turn({0, dx * Time().FrameTime() * TurnSpeed, 0});
}

void ControlDogCareCamera::Describe(FieldTable& table) {
    table.Field("LeftCorner", LeftCorner);
    table.Field("RightCorner", RightCorner);
    table.Field("LookTransform", LookTransform);
    table.Required("cam", cam);
    table.Required("ChildObjects", ChildObjects);
    table.Field("TurnSpeed", TurnSpeed);
    table.State("lastInput", lastInput);
}

}  // namespace game
