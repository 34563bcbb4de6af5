#include "game/flow/dogcare/yard_fetch.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/content/field_table.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace game {
namespace {

constexpr float kHighestCatch = 1;        // metres above the dog's feet
constexpr Vec3 kMouth{0, -0.04f, 0.2f};   // where the toy is held, in the head's own space
constexpr float kIntoTheMouth = 0.15f;    // seconds
constexpr float kDroppedToyStays = 1.2f;  // seconds on the ground before it shrinks
constexpr float kShrinkTime = 0.4f;       // seconds

float DistanceAlongGround(Vec3 a, Vec3 b) {
    return Length(Vec2{a.x - b.x, a.z - b.z});
}

void Hold(SceneObject& toy, bool held) {
    const Ref<RigidBody> body = toy.Get<RigidBody>();
    body->SetKinematic(held);
    if (!held) body->SetVelocity({});
    toy.Get<Collider>()->SetEnabled(!held);
}

}  // namespace

// --- CatchToy

// A toy in flight or on the ground lies at the top of the scene; one in a dog's mouth does not.
void CatchToy::OnFrame() {
    const Ref<SceneObject> toy = Toy.Get();
    const Ref<SceneObject> head = Owner().FindBelow("Head");
    if (!toy || toy->Parent() || !head) return Send(Missed);

    const Vec3 dog = Owner().Position();
    if (DistanceAlongGround(dog, toy->Position()) > Reach || toy->Position().y - dog.y > kHighestCatch)
        return;
    Hold(*toy, true);
    toy->SetParent(head);
    toy->SetLocalRotation({});
    TweenLocalPosition(*toy, kMouth, kIntoTheMouth);
    Send(Caught);
}

void CatchToy::Describe(FieldTable& table) {
    table.Field("Toy", Toy);
    table.Field("Reach", Reach);
    table.Field("Caught", Caught);
    table.Field("Missed", Missed);
}

// --- GiveToy

void GiveToy::OnFrame() {
    if (DistanceAlongGround(Owner().Position(), To->Position()) > Reach) return;
    if (const Ref<SceneObject> toy = Toy.Get()) {
        toy->SetParent(nullptr);
        Hold(*toy, false);
        TweenScale(*toy, {}, kShrinkTime).After(kDroppedToyStays).OnDone([toy] {
            if (toy) toy->Destroy();
        });
    }
    BallCaught.Set(true);
    Send(Given);
}

void GiveToy::Describe(FieldTable& table) {
    table.Field("Toy", Toy);
    table.Required("To", To);
    table.Field("Reach", Reach);
    table.Field("BallCaught", BallCaught);
    table.Field("Given", Given);
}

// --- SetYardDogGait

void SetYardDogGait::OnEnter() {
    if (const Ref<Animator> animator = Owner().GetBelow<Animator>()) {
        animator->SetBool("isWalking", Walking);
        animator->SetBool("isRunning", Running);
    }
    Finish();
}

void SetYardDogGait::Describe(FieldTable& table) {
    table.Field("Walking", Walking);
    table.Field("Running", Running);
}

}  // namespace game
