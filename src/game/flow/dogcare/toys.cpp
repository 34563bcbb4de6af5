#include "game/flow/dogcare/toys.h"

#include "engine/animation/animator.h"
#include "engine/content/field_table.h"
#include "engine/content/template.h"
#include "engine/machine/state_machine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/image.h"
#include "game/flow/dogcare/yard_dogs.h"
#include "game/flow/market/ui_item.h"
#include "game/foundation/data_asset.h"
#include "game/foundation/projectile_motion.h"

namespace game {
namespace {

constexpr int kMostToysShown = 8;

// The player's dog counts as standing right of the yard beyond this local x, and throws to the left.
constexpr float kRightOfYard = 20;
// Where the yard dogs line up, from the player's dog, in metres.
constexpr float kLineLeastX = 0, kLineMostX = 5;
constexpr float kLineLeastXRight = -2, kLineMostXRight = 3;
constexpr float kLineLeastZ = 2.5f, kLineMostZ = 3;
// Where the toy comes down, from the player's dog, in metres.
constexpr float kThrowLeastX = 5, kThrowMostX = 12.5f, kThrowLeastZ = 7.5f, kThrowMostZ = 10;
constexpr float kThrowNearXRight = -5, kThrowFarXRight = -15, kThrowLeastZRight = 7.5f,
                kThrowMostZRight = 12.5f;

constexpr Vec3 kToyInPaw{0.2f, 0.5f, 0.3f};  // where the toy appears, in the dog's own space
constexpr float kThrowElevation = 30;        // degrees
constexpr float kThrowGravity = 15;          // metres per second squared

constexpr float kPickUpTime = 1.5f;      // seconds before the throw begins
constexpr float kWindUpTime = 0.5f;      // seconds from the throw's start until the toy is in the paw
constexpr float kAimTime = 1;            // seconds with the toy in the paw
constexpr float kClearOfDogTime = 0.5f;  // seconds after the release that the toy touches nothing
constexpr float kFollowThroughTime = 1;  // seconds before the dog turns back

// What is the same object as the machine's variable holds.
bool Holds(const ObjectVariable& variable, const UIItem& cell) {
    return variable.Get().Pointer() == &cell.Object();
}

bool IsOwnedInFull(const UIItem& cell) {
    const MarketItemData& toy = *cell.MarketItem();
    return toy.isUnlocked() && toy.CompletelyUnlocked();
}

}  // namespace

// --- InitializeToys

void InitializeToys::OnEnter() {
    int shown = 0;
    Ref<UIItem> last;
    for (const Ref<UIItem>& cell : UIToys.Get()) {
        cell->Initialize(ClickedEvent, {}, ClickedObject, &Machine());
        cell->Refresh();
        const bool show = IsOwnedInFull(*cell) && shown < kMostToysShown;
        cell->Object().SetActive(show);
        if (!show) continue;
        ++shown;
        last = cell;
    }
    if (last) last->Select();
    Finish();
}

void InitializeToys::Describe(FieldTable& table) {
    table.Field("UIToys", UIToys);
    table.Field("ClickedEvent", ClickedEvent);
    table.Field("ClickedObject", ClickedObject);
}

// --- SetToyIcon

void SetToyIcon::OnEnter() {
    ToyIcon->sprite = SelectedToy->Get<UIItem>()->MarketItem()->Icon();
    Finish();
}

void SetToyIcon::Describe(FieldTable& table) {
    table.Field("SelectedToy", SelectedToy);
    table.Required("ToyIcon", ToyIcon);
}

// --- ThrowToy

void ThrowToy::OnEnter() {
    ChooseToy();
    if (!BallCaught.Get()) return Finish();
    lastThrow = static_cast<float>(Time().Now());
    StartRoutine(Throw());
}

void ThrowToy::ChooseToy() {
    for (const Ref<UIItem>& cell : UIToyItems.Get()) {
        if (Holds(SelectedToy, *cell)) {
            cell->Select();
            ToyToThrow->SetData(cell->MarketItem()->SceneObject());
        } else {
            cell->Refresh();
        }
    }
}

Routine ThrowToy::Throw() {
    const Ref<Animator> animator = Character->GetBelow<Animator>(Search::All);
    const Ref<SceneObject> dog = animator->Object().Parent();

    for (const Ref<DogCareCenterDogPlace>& place : DogPlaces.Get())
        place->GetReadyToToy(dog->Position() + LineUpDogs(*dog));
    const Vec3 target = ThrowTarget(*dog);
    dog->LookAt(target);

    const Ref<SceneObject> toy = &ToyToThrow->Data()->Instantiate(dog->WorldPose().ToWorld(kToyInPaw));
    co_await Seconds(kPickUpTime);

    animator->Play("ThrowToy");
    co_await Seconds(kWindUpTime);

    toy->SetParent(animator->Bone(HumanoidBone::RightHand), KeepPose::World);
    toy->SetLocalPosition({});
    toy->Get<RigidBody>()->SetKinematic(true);
    co_await Seconds(kAimTime);

    BallCaught.Set(false);
    ThrownToy.Set(toy);
    toy->SetParent(nullptr);
    toy->Get<Collider>()->SetEnabled(false);
    toy->Get<RigidBody>()->SetKinematic(false);
    ProjectileMotion::LaunchToPositionWithDegree(*toy, kThrowElevation, toy->Position(), target,
                                                 kThrowGravity);
    for (const Ref<DogCareCenterDogPlace>& place : DogPlaces.Get()) place->OnToyThrown(toy);
    co_await Seconds(kClearOfDogTime);

    toy->Get<Collider>()->SetEnabled(true);
    co_await Seconds(kFollowThroughTime);

    dog->SetRotation(Quat::Facing(kRight));
    Finish();
}

// Each dog's own place in the line.
Vec3 ThrowToy::LineUpDogs(const SceneObject& dog) const {
    const bool right = dog.LocalPosition().x > kRightOfYard;
    const float x =
        right ? Random().Float(kLineLeastXRight, kLineMostXRight) : Random().Float(kLineLeastX, kLineMostX);
    return {x, 0, Random().Float(kLineLeastZ, kLineMostZ)};
}

Vec3 ThrowToy::ThrowTarget(const SceneObject& dog) const {
    if (dog.LocalPosition().x > kRightOfYard) {
        const float x = Random().Float(kThrowNearXRight, kThrowFarXRight);
        return dog.Position() + Vec3{x, 0, Random().Float(kThrowLeastZRight, kThrowMostZRight)};
    }
    const float x = Random().Float(kThrowLeastX, kThrowMostX);
    return dog.Position() + Vec3{x, 0, Random().Float(kThrowLeastZ, kThrowMostZ)};
}

void ThrowToy::Describe(FieldTable& table) {
    table.Field("SelectedToy", SelectedToy);
    table.Field("ThrownToy", ThrownToy);
    table.Field("CameraPos", CameraPos);
    table.Field("Character", Character);
    table.Field("BallCaught", BallCaught);
    table.Field("DogPlaces", DogPlaces);
    table.Field("UIToyItems", UIToyItems);
    table.Required("ToyToThrow", ToyToThrow);
    table.State("lastThrow", lastThrow);
}

}  // namespace game
