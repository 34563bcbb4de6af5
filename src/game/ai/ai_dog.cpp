/*
 * Sets up a dog when it starts and passes the death of the player on to its state machine. The
 * machine is looked up once in OnStart and kept, so OnPlayerDead relies on OnStart having run.
 * Both call the base AI first.
 */
#include "game/ai/ai_dog.h"

#include "engine/content/field_table.h"
#include "engine/machine/state_machine.h"
#include "engine/render/markers.h"
#include "game/foundation/static_context.h"

namespace game {
namespace {

// The marker's two boxes, in the dog's own frame: a body at its feet and a head that points forward.
constexpr Vec3 kBodyCentre{0, 0.5f, 0};
constexpr Vec3 kHeadCentre{0, 1, 0.5f};
constexpr Vec3 kHeadSize{0.5f, 0.25f, 0.75f};

}  // namespace

void AI_Dog::OnStart() {
    AI::OnStart();
    stateMachine = Sibling<StateMachine>();
    // Without hasMovePoint the machine's own value for "MovePosition" stays untouched.
    if (hasMovePoint) stateMachine->Local<Vec3>("MovePosition").Set(movePoint);
    if (!Sibling<RigidBody>()) Object().Add<RigidBody>().SetKinematic(true);
    // Only High is lowered; a dog authored at another level keeps it, even on a weak device.
    if (!StaticContext::IsPowerfulDevice() && agent->avoidance == Avoidance::High) {
        agent->avoidance = Avoidance::Low;
    }
}

void AI_Dog::OnPlayerDead() {
    AI::OnPlayerDead();
    stateMachine->SendEvent("PlayerKilled");
}

void AI_Dog::DrawMarkers(Markers& markers) const {
    if (!drawDog) return;
    const Pose& pose = Object().WorldPose();
    markers.Box(pose.ToWorld(kBodyCentre), pose.scale, Color{1, 0, 0, 1}, pose.rotation);
    markers.Box(pose.ToWorld(kHeadCentre), Scaled(pose.scale, kHeadSize), Color{0, 1, 0, 1}, pose.rotation);
}

void AI_Dog::Describe(FieldTable& table) {
    AI::Describe(table);
    table.Field("drawDog", drawDog);
    table.Field("hasMovePoint", hasMovePoint);
    table.Field("movePoint", movePoint);
    table.Field("isBarking", isBarking);
    table.Field("hasAngrySound", hasAngrySound);
}

}  // namespace game
