// The pieces of the small scenes that the dog tests are played on.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/text.h"

namespace game {

// The navigation mesh over whatever ground there is.
inline constexpr const char* kPaths =
    "- {name: Paths, NavigationSurface: {layers: [$groundLayer, $wallLayer]}}\n";
// A street from x = -20 to 200, 6 deep, and the mesh over it.
inline const std::string kDogStreet = std::string("- {use: ground, from: -20, to: 200}\n") + kPaths;

// A dog of the test's own, facing +x, on a kinematic body and without a model. Its agent runs at 6 and stops
// 1 short; `fields` go to its AI, and `machine` is its StateMachine.
inline std::string PlainDog(std::string_view name, engine::Vec3 at, std::string_view machine,
                            std::string_view fields = "") {
    return engine::Text(
        "- name: ", name, "\n  layer: $dogLayer\n  at: [", at.x, ", ", at.y, ", ", at.z,
        "]\n  turn: [0, 90, 0]\n"
        "  NavigationAgent: {speed: 6, acceleration: 30, angularSpeed: 540, stoppingDistance: 1}\n"
        "  BoxCollider: {size: [0.5, 0.8, 1.2], center: [0, 0.45, 0.15], isTrigger: true}\n"
        "  RigidBody: {kinematic: true}\n"
        "  AI: {",
        fields, "}\n  StateMachine: ", machine, "\n");
}

// A machine that only waits, and notes a kick.
inline constexpr const char* kIdleMachine = "{states: {Waiting: {on: {GetKicked: Kicked}}, Kicked: {}}}";

}  // namespace game
