/*
 * Picks a direction by type, turns it into a facing, and applies that whole or in part.
 */
#include "game/foundation/character_rotater.h"

#include "engine/physics/rigid_body.h"

namespace game {

void CharacterRotater::SetRotation(SceneObject& sceneObject, Type TurnType, Vec3 Vector, bool SmoothLookAt,
                                   float TurnSpeed, bool FreezeY) {
    Vec3 direction = Vector;
    if (TurnType == Type::UseRigidbody) direction = sceneObject.Get<RigidBody>()->Velocity();
    if (TurnType == Type::LookAtVector) direction = Vector - sceneObject.Position();

    const Quat facing = Quat::Facing(direction);
    // With TurnSpeed 0.25 and 80 degrees to go, one call leaves 60, so the pace depends on how
    // often this is called.
    Quat rotation = SmoothLookAt ? Slerp(sceneObject.Rotation(), facing, TurnSpeed) : facing;
    if (FreezeY) {
        const Vec3 angles = ToEuler(rotation);
        rotation = Quat::FromEuler({0, angles.y, angles.z});
    }
    sceneObject.SetRotation(rotation);
}

}  // namespace game
