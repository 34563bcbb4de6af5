#include "game/flow/gift_boxes.h"

#include "engine/animation/animator.h"
#include "engine/content/field_table.h"
#include "engine/content/template.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "game/foundation/data_asset.h"
#include "game/foundation/market_data.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/static_context.h"

namespace game {
namespace {

// The gift's level is one more than the shown number of the level being played.
constexpr int kGiftLevelAhead = 2;  // levels, over the label
// From this gift level on, on the levels whose remainder by 4 is 2 or 3, the next toy may come early.
constexpr int kFirstChanceLevel = 5;
constexpr int kChanceCycle = 4;  // levels
constexpr float kEarlyGiftChance = 0.35f;

// The closed box, as it stands before the gift camera.
constexpr float kBoxScale = 0.3f;
constexpr Vec3 kBoxPosition{0, 0, 2.25f};
constexpr Vec3 kBoxTurn{0, -180, 0};  // degrees: its front towards the camera
// Only the gift camera draws this layer.
constexpr int kGiftLayer = 12;

constexpr const char* kOpenTrigger = "Play";  // of the box's animator
constexpr float kOpeningTime = 3;             // game seconds from the video's payout to the next screen

bool MayComeEarly(int giftLevel) {
    const int phase = giftLevel % kChanceCycle;
    return giftLevel >= kFirstChanceLevel && (phase == 2 || phase == 3);
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    // When the game ends while the screen shows, its objects may be gone before the machine lets go.
    if (object) object->SetActive(shown);
}

void DestroyBox(const ObjectVariable& box) {
    if (const Ref<SceneObject> instance = box.Get()) instance->Destroy();
}

}  // namespace

// --- SetGiftBoxes

void SetGiftBoxes::OnEnter() {
    const int giftLevel = SaturatingSum(LevelLabel.Get(), kGiftLevelAhead);
    CurrentToy.Set({});
    HasGift.Set(false);
    Log("Set gift box level : ", giftLevel);

    // A toy that is unlocked already gives no gift, and leaves no chance to those after it.
    for (const auto& [key, toy] : DictionaryData->Data()) {
        if (key < giftLevel) continue;
        if (key == giftLevel) {
            if (!toy->isUnlocked()) Give(toy);
            break;
        }
        if (!MayComeEarly(giftLevel)) continue;
        if (!toy->isUnlocked() && Random().Float(0, 1) < kEarlyGiftChance) Give(toy);
        Log("Gift in range");
        break;
    }

    Log("Level Label : ", giftLevel, " mod : ", giftLevel % kChanceCycle);
    Finish();
}

void SetGiftBoxes::Give(const Ref<MarketItemData>& toy) {
    CurrentToy.Set(toy);
    HasGift.Set(true);
    Log("Gift box activated");
}

void SetGiftBoxes::Describe(FieldTable& table) {
    table.Field("LevelLabel", LevelLabel);
    table.Required("DictionaryData", DictionaryData);
    table.Field("CurrentToy", CurrentToy);
    table.Field("HasGift", HasGift);
}

// --- CheckGift

void CheckGift::OnEnter() {
    unboxed = false;
    if (!HasGift.Get()) {
        Send(NextEvent);
        return Finish();
    }

    Log("HasGift");
    ShowBox();
    // Offered in the market from now on, whether the player takes it or not.
    MarketItemData& toy = *CurrentGift.Get();
    toy.Unlock();
    if (!toy.NeedsRV()) {
        NewToy.Set(true);
        toy.UnlockWithRV();
    }
    ShowToy(toy);

    GiftView->SetActive(true);
    GiftPlaceParent->SetActive(true);
    TakeButton->Get<Button>()->SetInteractable(StaticContext::IsRVAvailable());
    LoseButton->SetActive(true);
    GiftBoxParticle->SetActive(true);
    GiftCamera->SetActive(true);

    TakeButton->Get<Button>()->onClick.Add(this, &CheckGift::UnboxGift);
    LoseButton->Get<Button>()->onClick.Add(this, &CheckGift::SkipGift);
    Finish();
}

void CheckGift::ShowBox() {
    SceneObject& box = GiftBox->InstantiateUnder(*GiftPlaceParent);
    box.SetLocalScale(Vec3{kBoxScale, kBoxScale, kBoxScale});
    box.SetLocalPosition(kBoxPosition);
    box.SetLocalRotation(Quat::FromEuler(kBoxTurn));
    giftBoxInstance.Set(box);
}

// The toy of an earlier gift is taken away, so that only this one shows.
void CheckGift::ShowToy(MarketItemData& toy) {
    if (GiftPlace->ChildCount() > 0) GiftPlace->Child(0).Destroy();
    SceneObject& model = toy.SceneObject()->InstantiateUnder(*GiftPlace);
    if (const Ref<RigidBody> body = model.Get<RigidBody>()) body->SetKinematic(true);
    model.SetLocalPosition({});
    model.SetLayer(kGiftLayer);
}

void CheckGift::UnboxGift() {
    unboxed = true;
}

void CheckGift::SkipGift() {
    GiftBoxParticle->SetActive(false);
}

void CheckGift::OnLeave() {
    if (TakeButton) {
        if (const Ref<Button> button = TakeButton->Get<Button>())
            button->onClick.Remove(this, &CheckGift::UnboxGift);
    }
    if (LoseButton) {
        if (const Ref<Button> button = LoseButton->Get<Button>())
            button->onClick.Remove(this, &CheckGift::SkipGift);
    }
    // After Take the screen stays, for UnboxGift to open the box or close it.
    if (unboxed) return;
    DestroyBox(giftBoxInstance);
    SetShown(GiftView, false);
    SetShown(GiftPlaceParent, false);
    SetShown(GiftCamera, false);
}

void CheckGift::Describe(FieldTable& table) {
    table.Field("NextEvent", NextEvent);
    table.Field("CurrentGift", CurrentGift);
    table.Field("HasGift", HasGift);
    table.Required("TakeButton", TakeButton);
    table.Required("LoseButton", LoseButton);
    table.Required("GiftView", GiftView);
    table.Required("GiftBoxParticle", GiftBoxParticle);
    table.Required("GiftCamera", GiftCamera);
    table.Required("GiftPlace", GiftPlace);
    table.Required("GiftBox", GiftBox);
    table.Required("GiftPlaceParent", GiftPlaceParent);
    table.Field("NewToy", NewToy);
    table.Field("RVAvailable", RVAvailable);
    table.Field("giftBoxInstance", giftBoxInstance);
    table.State("unboxed", unboxed);
}

// --- UnboxGift

void UnboxGift::OnEnter() {
    if (!RVSuccess.Get()) return Finish();

    giftBoxInstance->Get<Animator>()->SetTrigger(kOpenTrigger);
    TakeButton->Get<Button>()->SetInteractable(false);
    LoseButton->SetActive(false);
    StartRoutine(FinishAfterOpening());
    GiftBoxParticle->SetActive(false);
    CurrentGift->UnlockWithRV();
    NewToy.Set(true);
}

Routine UnboxGift::FinishAfterOpening() {
    co_await Seconds(kOpeningTime);
    Finish();
}

void UnboxGift::OnLeave() {
    DestroyBox(giftBoxInstance);
    SetShown(GiftView, false);
    SetShown(GiftPlaceParent, false);
    SetShown(GiftCamera, false);
}

void UnboxGift::Describe(FieldTable& table) {
    table.Required("GiftPlaceParent", GiftPlaceParent);
    table.Required("GiftView", GiftView);
    table.Required("GiftCamera", GiftCamera);
    table.Required("TakeButton", TakeButton);
    table.Required("LoseButton", LoseButton);
    table.Required("GiftBoxParticle", GiftBoxParticle);
    table.Field("CurrentGift", CurrentGift);
    table.Field("NewToy", NewToy);
    table.Field("RVSuccess", RVSuccess);
    table.Field("giftBoxInstance", giftBoxInstance);
}

}  // namespace game
