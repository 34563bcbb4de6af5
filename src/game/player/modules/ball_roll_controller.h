// Seats the runner on a rolling ball: it is drawn to a catch point on the ball and turns with it. A tap while
// it is on the upper half jumps off; a ball that bursts with the runner still on it kills it.
#pragma once

#include <cstdint>

#include "game/player/module_controller.h"

namespace game {

class BallRollController final : public ModuleController {
public:
    // The catch point is a child of the ball; its distance from the ball's centre is as far out as the runner
    // is held. `radius` is the ball's, which the ride has no need of. A ride under way is dropped.
    void OnBallRoll(Ref<SceneObject> Ball, float radius, Ref<SceneObject> ballCatchPoint, int id);
    // The ball of that number has burst. A runner still riding it dies, thrown up and forward.
    void BaloonPopped(int id);

    void Describe(FieldTable& table) override;

private:
    void OnInput() override;

    Routine BallRoutine(Ref<SceneObject> ball, Ref<SceneObject> catchPoint);
    void HoldRunner(const SceneObject& ball);
    void PlaceCatchPoint(const SceneObject& ball, SceneObject& catchPoint) const;
    Routine SeatRunner(Ref<SceneObject> catchPoint);
    void PinTo(const SceneObject& catchPoint);
    void LetGoOfBall();

    Ref<RigidBody> ballRigidbody;
    int32_t id = 0;  // of the ball being ridden
    RoutineHandle routine;
};

}  // namespace game
