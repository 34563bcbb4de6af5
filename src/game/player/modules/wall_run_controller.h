// Runs the runner along a wall beside the course, or up a wall ahead of it, and hands it back with a jump or
// a fall.
#pragma once

#include "game/player/jump_controller.h"
#include "game/player/module_controller.h"

namespace game {

// A side run waits for the runner to begin falling, carries it along the wall and lets it go near the end
// point. A vertical run climbs the wall ahead for `moveTime`, then drops off it; a tap until the landing
// jumps off the wall and turns the runner back.
class WallRunController final : public ModuleController {
public:
    // Points are world positions. Refused while a side run is under way.
    void OnWallRun(Vec3 fromPoint, Vec3 endPoint, bool jumpOnEnd);
    void OnVerticalWallRun();
    void OnVerticalWallRunJumped();

    void OnRevive() override;

    void Describe(FieldTable& table) override;

private:
    void OnStart() override;
    void OnInput() override;

    Routine SideRunRoutine(Vec3 endPoint, Vec3 dir, bool jumpOnEnd);
    Routine CarryAlongWall(Vec3 endPoint, Vec3 dir);
    void ReleaseFromWall(Vec3 dir, bool jumpOnEnd);
    Routine VerticalRunRoutine();
    Routine VerticalJumpRoutine();

    float moveUpSpeed = 0;   // metres per physics step: the fastest climb; times 50, the drop's rise
    float acceleration = 0;  // metres per physics step, gained by the climb each second
    float moveTime = 0;      // seconds of climbing

    Ref<JumpController> jumpController;
    RoutineHandle verticalRoutine;
    bool verticalRunning = false;  // from a vertical run's start until it ends: taps jump off the wall
    bool wallRunning = false;      // a side run carries the runner
};

}  // namespace game
