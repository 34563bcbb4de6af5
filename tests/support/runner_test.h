// The fixture of every test that needs the runner: the game's own, driven by a machine on a small course.
#pragma once

#include <string>

#include "game/player/jump_controller.h"
#include "game/player/player.h"
#include "support/world_test.h"

namespace game {

// What runs the runner in a level: a machine that sets it up and hands it the player's taps, beside the
// ReviveManager. A scene entry list, to follow the runner's own entry.
inline constexpr const char* kRunnerDriver = R"(
- name: Driver
  ReviveManager: {}
  StateMachine:
    states:
      Playing:
        do: [InitializeCharacter: {Character: Runner}, ControlCharacter: {Character: Runner}]
)";

class RunnerTest : public WorldTest {
protected:
    // A street at y = 0, from x = -20 to 200.
    static constexpr const char* kStreet = "- {use: ground, from: -20, to: 200}\n";

    // Loads the objects, a list as in a scene, beside a ReviveManager and a runner at the origin, and runs
    // the first frame. `runnerExtras` is added to the runner's entry: "at: [0, 4, 0], Player: {acceleration:
    // 0}".
    void StartCourse(const std::string& objects, const std::string& runnerExtras = "");
    // The same on a street.
    void StartOnStreet(const std::string& objects = "", const std::string& runnerExtras = "");

    // False if the runner does not get beyond that x, or does not land, in time.
    [[nodiscard]] bool RunPast(float x, double seconds = 20);
    [[nodiscard]] bool RunUntilLanded(double seconds = 5);
    // Revives the runner there, and has the set pieces reset.
    void ReviveAt(Vec3 position);

    // A bool or a trigger of the runner's animator.
    bool IsSet(std::string_view parameter) const;

    Vec3 Position() const { return runner->Position(); }
    Vec3 Velocity() const { return body->Velocity(); }

    Ref<SceneObject> runner;
    Ref<Player> player;
    Ref<JumpController> jumps;
    Ref<RigidBody> body;
};

}  // namespace game
