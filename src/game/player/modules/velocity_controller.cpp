/*
 * Caps the runner's speed per axis by rewriting the body's velocity once a frame, until End or a
 * new call stops the routine.
 */
#include "game/player/modules/velocity_controller.h"

#include "engine/content/field_table.h"

namespace game {
namespace {

float Limited(float speed, float limit) {
    // The limit's sign is dropped, since std::clamp needs low <= high: with -3, a speed of 5
    // becomes 3.
    return limit == 0 ? speed : std::clamp(speed, -std::abs(limit), std::abs(limit));
}

}  // namespace

void VelocityController::LimitVelocity(Vec3 velocity) {
    // Otherwise the older limits would keep applying too, out of End's reach.
    routine.Stop();
    routine = StartRoutine(ClampRoutine(velocity));
}

Routine VelocityController::ClampRoutine(Vec3 limits) {
    while (true) {
        const auto [x, y, z] = rigidbody->Velocity();
        rigidbody->SetVelocity({Limited(x, limits.x), Limited(y, limits.y), Limited(z, limits.z)});
        co_await NextFrame();
    }
}

void VelocityController::Describe(FieldTable& table) {
    ModuleController::Describe(table);
    table.Operation("End", this, &VelocityController::End);
}

}  // namespace game
