// Puts the runner on a skateboard: along the street, where it keeps running and jumping with the board under
// its feet, or in a half-pipe, where physics alone rides it to and fro until a tap throws it out.
#pragma once

#include "game/player/module_controller.h"

namespace engine {
class Collider;
}

namespace game {

class JumpController;

// On the street the module never activates: the runner's own drive and taps go on, the board follows the
// ground under it, the runner leans with the ground and gets one push, and the end trigger throws the board
// away. In a half-pipe the module takes over once the runner has dropped in past the start point; a tap then
// leaves the pipe, over the far lip when the runner is at it on its first way up, and straight up otherwise.
// Without a tap the runner turns above the far lip and rides back.
class SkateBoardController final : public ModuleController {
public:
    // The street ride, with the board that the start trigger lends. A ride under way is stopped.
    void OnSkateBoardStarted(Ref<SceneObject> board);
    // Throws the board away, whether a ride is under way or not, and hands the runner on: with a jump if it
    // has landed on the board since the stretch began, and with a fall otherwise.
    void OnSkaterBoardEnded(Ref<SceneObject> board);
    void OnJump();
    void OnLanded();

    // The half-pipe ride between its start point and its far lip. A ride still under way goes on beside it.
    void OnSkateBoardPlatformStarted(Ref<SceneObject> board, Ref<SceneObject> platformStartPoint,
                                     Ref<SceneObject> platformEndPoint);
    // Throws the runner out of the half-pipe. The caller then hands it back.
    void EndPlatformSkating();
    // Stops the half-pipe ride where it is; for content to call.
    void OnPlatformJump();

    // The board of a half-pipe ride is let go where it is; a street ride's board stays on the runner until
    // its trigger puts it back.
    void OnRevive() override;

    void Describe(FieldTable& table) override;

private:
    void OnStart() override;
    void OnInput() override;

    Routine GroundRoutine(Ref<SceneObject> board);
    Routine SettleBoard(Ref<SceneObject> board);
    void GivePushOnce(float timer, bool& pushed);
    void LeanWithGround(SceneObject& board);

    Routine PlatformRoutine(Ref<SceneObject> board, Ref<SceneObject> startPoint, Ref<SceneObject> end);
    void TakeBoard(SceneObject& board);
    void FindPlatform(float& timer, const SceneObject& startPoint);
    void PullDownTheStartSide();
    void RideInside(const SceneObject& startPoint);
    void TurnAtTheTop();
    void HoldAtTheStart(const SceneObject& startPoint);
    Routine ExitRoutine();

    std::optional<RayHit> CastGroundRay() const;
    void MoveBodyToX(float x);

    Vec3 offset;  // the board's place from the ground under the runner, on the street

    Ref<JumpController> jumpController;
    Ref<SceneObject> Skateboard;  // the half-pipe ride's
    Ref<Collider> platformCollider;
    Vec3 endPoint;
    RoutineHandle routine;  // the street ride, the half-pipe ride or the flight out of the pipe
    bool breakPlatform = false;
    bool turned = false;             // back from above the far lip
    bool isPlatformSkating = false;  // a tap leaves the half-pipe
    bool jumped = false;             // on the street: in the air, or never yet landed
};

}  // namespace game
