// Swings the runner on a hanging vine like a pendulum about the vine's root, until a tap lets go.
#pragma once

#include "engine/animation/tween.h"
#include "game/player/module_controller.h"

namespace game {

// It never activates: the runner's own `UsingIvy` freezes its drive and sends it the tap that lets go, so
// Player::OnIvy starts the ride and Player::OnInput ends it. The swing speeds up through the bottom in one
// direction and is only turned back beyond `angleLimit` on either side; with `moveToEndPoint` the runner also
// slides down the vine until it is as far from the root as the end point.
class IvyController final : public ModuleController {
public:
    // The vine's grab piece is moved into the runner's left paw. A swing under way starts again from the drop
    // to the grab height, on the new vine, and the paw lets go of the old one.
    void OnIvy(Ref<SceneObject> ivyRoot, Ref<SceneObject> ivyHoldPoint, Ref<SceneObject> endPoint,
               bool moveToEndPoint);
    // Lets go wherever the swing is, even before the paw has the vine, and hands the leap to the runner. The
    // grab piece is switched off where it is.
    void OnIvyEnded();
    // A grab piece still in the paw is taken out of it first, or it would go with the model that the revive
    // replaces; the vine's trigger puts it back.
    void OnRevive() override;

    void Describe(FieldTable& table) override;

private:
    Routine SwingRoutine(Ref<SceneObject> ivyRoot, Ref<SceneObject> endPoint, bool moveToEndPoint,
                         Ref<SceneObject> leftHand);
    Routine DropToGrabHeight(Ref<SceneObject> ivyRoot, Ref<SceneObject> leftHand);
    void Grab(SceneObject& leftHand);
    void SwingAbout(Vec3 root, float degrees);
    void SlideDown(Vec3 root, float endPointY);
    void TurnToPlusX();
    // The grab piece is still in the paw.
    bool IsHolding() const;
    void LetGo();
    void Detach();

    float ivySpeed = 0;         // degrees per second at the start; the swing keeps within 1.5 times it
    float ivyAcceleration = 0;  // degrees per second squared
    float angleLimit = 40;      // degrees from straight below the root, beyond which the swing is turned back

    Ref<Animator> animator;
    Ref<SceneObject> ivyHoldPoint;
    Tween grip;      // the grab piece's glide into the paw
    Tween sequence;  // the turn to face +x after letting go
    RoutineHandle routine;
};

}  // namespace game
