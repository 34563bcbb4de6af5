/*
 * Collects the vehicle's parts and figures into one VehicleMetaData and gives it to the entrant's
 * SimpleVehicleController, after starting the vehicle's animation and turning off its collisions
 * with the runner.
 */
#include "game/level/triggers/vehicle_triggers.h"

#include "engine/animation/animator.h"
#include "engine/content/field_table.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "game/player/modules/simple_vehicle_controller.h"

namespace game {
namespace {

constexpr ParameterId kPlay{"Play"};

}  // namespace

// A record that lacks the body, the explosion or the seat is refused before the ride can start.
void VehicleTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    if (vehicleAnimator) vehicleAnimator->SetTrigger(kPlay);
    if (!colliders.empty()) {
        Collider& runner = *entrant.Get<Collider>();
        // Ignoring works pair by pair: the listed colliders still meet everything else, and the
        // runner still meets colliders that are not listed. This class does not turn the pairs
        // back on.
        for (const Ref<Collider>& collider : colliders) Use<Physics>().IgnorePair(*collider, runner);
    }
    // The explode and jump points go in as the positions they have at this entry, whereas the seat
    // goes in as an object.
    entrant.Get<SimpleVehicleController>()->OnVehicle(
        VehicleMetaData(accleration, topSpeed, vehicle, explosionParticle, sitPosition,
                        explodePosition->Position(), minJumpPoint->Position()));
}

void VehicleTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Required("vehicle", vehicle);
    table.Field("vehicleAnimator", vehicleAnimator);
    table.Required("explosionParticle", explosionParticle);
    table.Required("sitPosition", sitPosition);
    table.Required("explodePosition", explodePosition);
    // OnTrigger reads this point's position without a check, so it has to stay a required field.
    table.Required("minJumpPoint", minJumpPoint);
    table.Field("accleration", accleration);
    table.Field("topSpeed", topSpeed);
    table.Field("colliders", colliders);
}

}  // namespace game
