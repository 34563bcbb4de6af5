// Turns a character to face where it goes, a point, or a direction.
#pragma once

#include "game/prelude.h"

namespace game {

namespace CharacterRotater {

enum class Type {
    UseRigidbody,  // the velocity of the object's rigid body
    LookAtVector,  // the point `Vector`
    SetDirection,  // the direction `Vector`
};

// A smooth turn goes the share TurnSpeed of the way in each call. FreezeY then clears the turn about x.
void SetRotation(SceneObject& sceneObject, Type TurnType, Vec3 Vector, bool SmoothLookAt, float TurnSpeed,
                 bool FreezeY);

}  // namespace CharacterRotater

}  // namespace game
