/*
 * Carries the ball from its slide under this trigger, through the runner's ride, to its burst. An
 * accepted entry stops the slide, gives the ball to the runner's BallRollController and starts a
 * routine that watches for the pop point. The id goes along at both ends of the ride.
 */
#include "game/level/triggers/ball_roll_triggers.h"

#include "engine/content/field_table.h"
#include "engine/content/template.h"
#include "engine/physics/rigid_body.h"
#include "game/player/modules/ball_roll_controller.h"

namespace game {
namespace {

constexpr float kPopScale = 0.15f;  // of the burst's template

}  // namespace

void BallRollTrigger::OnStart() {
    // The base start adds the listener through which a revive reaches OnRevive.
    Trigger::OnStart();
    ballPos = ballTransform->Position();
}

void BallRollTrigger::OnFrame() {
    if (!move) return;
    // The child ball is carried along: at speed 4, a frame of 0.02 seconds moves both by 0.08
    // metres.
    Object().SetPosition(Object().Position() + kRight * (speed * FrameTime()));
    ballTransform->Turn({0, rotateSpeed * FrameTime(), 0});
}

void BallRollTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    move = false;
    entrant.Get<BallRollController>()->OnBallRoll(ballTransform, radius, ballCatchPoint, id);
    StartRoutine(PopRoutine());
}

// Looks once a frame, the first time at once. With the pop point at x 12, a ball at 12 still rolls
// and one at 12.1 bursts.
Routine BallRollTrigger::PopRoutine() {
    while (ballTransform->Position().x <= popPoint->Position().x) co_await NextFrame();
    ballTransform->SetActive(false);
    SceneObject& pop = popParticle->Instantiate(ballTransform->Position());
    pop.SetLocalScale(kOne * kPopScale);
    player->Get<BallRollController>()->BaloonPopped(id);
}

void BallRollTrigger::OnRevive() {
    Trigger::OnRevive();
    ballTransform->SetPosition(ballPos);
    ballTransform->Get<RigidBody>()->SetKinematic(true);
    // Needed after a burst, which hides the ball and does not destroy it.
    ballTransform->SetActive(true);
}

void BallRollTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Required("ballTransform", ballTransform);
    table.Field("radius", radius);
    table.Required("ballCatchPoint", ballCatchPoint);
    table.Required("popParticle", popParticle);
    table.Required("popPoint", popPoint);
    table.Field("move", move);
    table.Field("speed", speed);
    table.Field("rotateSpeed", rotateSpeed);
    table.Field("id", id);
}

}  // namespace game
