/*
 * Puts a runner and its driver into a scene and keeps references to the runner's parts, which the
 * waiting and reviving helpers use, so a course has to be started before any of them is called.
 */
#include "support/runner_test.h"

#include "engine/content/field_table.h"
#include "game/level/revive_manager.h"

namespace game {

void RunnerTest::StartCourse(const std::string& objects, const std::string& runnerExtras) {
    LoadScene(Text("- {use: runner, ", runnerExtras, "}", kRunnerDriver, objects));
    runner = Find("Runner");
    player = runner->Get<Player>();
    jumps = runner->Get<JumpController>();
    body = runner->Get<RigidBody>();
    RunFrames(1);
}

void RunnerTest::StartOnStreet(const std::string& objects, const std::string& runnerExtras) {
    StartCourse(kStreet + objects, runnerExtras);
}

bool RunnerTest::RunPast(float x, double seconds) {
    return RunUntil([&] { return Position().x > x; }, seconds);
}

bool RunnerTest::RunUntilLanded(double seconds) {
    return RunUntil([&] { return !jumps->isJumped(); }, seconds);
}

// The table gives the parameter as text, so a set one reads "True"; it must be one that the table
// shows as a string.
bool RunnerTest::IsSet(std::string_view parameter) const {
    return std::get<std::string>(*FieldTable(*player->Animator()).Show(parameter)) == "True";
}

void RunnerTest::ReviveAt(Vec3 position) {
    player->Revive(position);
    ReviveManager::Instance->OnRevive.Invoke();
}

}  // namespace game
