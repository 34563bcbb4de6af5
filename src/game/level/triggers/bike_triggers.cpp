/*
 * Serves both ends of a ride with one class, startCycling telling which end this is. The bike's
 * pose is noted at the start and given back at a revive, while the ride itself is left to the
 * entrant's BikeController.
 */
#include "game/level/triggers/bike_triggers.h"

#include <optional>

#include "engine/content/field_table.h"
#include "engine/physics/rigid_body.h"
#include "game/player/modules/bike_controller.h"

namespace game {

void BikeTrigger::OnStart() {
    Trigger::OnStart();
    if (!Bike) return;
    bikePosition = Bike->Position();
    bikeRotation = Bike->Rotation();
}

void BikeTrigger::OnTrigger(SceneObject& entrant) {
    // The base call records the entry, but its verdict is not read.
    Trigger::OnTrigger(entrant);
    BikeController& controller = *entrant.Get<BikeController>();
    if (!startCycling) return controller.OnBikeEnded(false);

    std::optional<Vec3> dropPoint;
    // Without a droppablePoint the value stays empty, which tells the controller something other
    // than a point at the origin.
    if (droppablePoint) dropPoint = droppablePoint->Position();
    controller.OnBikeStarted(Bike, movePoint->Position(), isHorizontal, isDroppable, dropPoint);
}

void BikeTrigger::OnRevive() {
    Trigger::OnRevive();
    if (!Bike) return;
    Bike->SetParent(Object().Parent());
    Bike->Place(bikePosition, bikeRotation);
    Bike->Get<RigidBody>()->SetKinematic(true);
}

void BikeTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Field("startCycling", startCycling);
    table.Field("Bike", Bike);
    table.Field("movePoint", movePoint);
    table.Field("isHorizontal", isHorizontal);
    table.Field("isDroppable", isDroppable);
    table.Field("droppablePoint", droppablePoint);
}

}  // namespace game
