#include "game/ai/ai_dog.h"

#include "engine/content/field_table.h"
#include "engine/machine/state_machine.h"
#include "game/foundation/static_context.h"

namespace game {

void AI_Dog::OnStart() {
    AI::OnStart();
    stateMachine = Sibling<StateMachine>();
    if (hasMovePoint) stateMachine->Local<Vec3>("MovePosition").Set(movePoint);
    if (!Sibling<RigidBody>()) Object().Add<RigidBody>().SetKinematic(true);
    if (!StaticContext::IsPowerfulDevice() && agent->avoidance == Avoidance::High) {
        agent->avoidance = Avoidance::Low;
    }
}

void AI_Dog::OnPlayerDead() {
    AI::OnPlayerDead();
    stateMachine->SendEvent("PlayerKilled");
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
