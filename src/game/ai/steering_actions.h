// The actions with which a dog's machine chooses where the dog goes: after a target, beside the runner, on to
// a teleport point, back to its fence, or about the yard. Each works on the AI of its machine's own object.
#pragma once

#include <vector>

#include "engine/machine/action.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Collider;
class RigidBody;
}  // namespace engine

namespace game {

class AI;
class Player;

// Goes to a fixed point, or chases an object. A chase never finishes unless FinishOnCatch, and re-paths only
// when the target has moved RecalculateTreshold or is near.
class AISetDestination final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnFrame() override;
    void Chase();

    Ref<AI> myAI;
    Variable<Vec3> Destination;
    bool FinishOnEnd = false;  // a fixed destination finishes on arrival, instead of at once
    bool moveToCharacter = false;
    ObjectVariable Target;
    bool TargetIsPlayer = false;
    float RecalculateTreshold = 0;
    // Unless set to false, a target far above or below is chased all the same.
    Variable<bool> IgnoreHeight;
    Variable<bool> AdaptiveSpeed;  // faster while far behind
    bool FinishOnCatch = false;

    Ref<SceneObject> characterTransform;
    Ref<SceneObject> transform;
    Vec3 lastPos;
    Ref<Player> player;
    bool initalized = false;
    bool movedToClimbedPos = false;
    bool speedUp = false;
};

// An escort: it keeps near a slow runner and stops the first dog that it touches.
class ProtectPlayer final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnWake() override;
    void OnEnter() override;
    void OnOverlapBegan(Collider& other) override;
    Routine ChaseRoutine();
    void Follow();

    ObjectVariable Player;
    Ref<AI> myAI;
    Vec3 lastPos;
    Ref<SceneObject> transform;
    float RecalculateTreshold = 1;
    bool speedUp = false;
    RoutineHandle routine;
    bool colliderEnabled = true;
    Ref<Collider> collider;
    Ref<SceneObject> characterTransform;
    Ref<game::Player> player;
    Ref<RigidBody> playerRigidbody;
};

// Brings a dog that is not too far away on towards a point, quickly and without avoiding anyone. It always
// finishes at once.
class TeleportAI final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    ObjectVariable TeleportPoint;
    bool RagdollDead = false;  // give the dog no destination
    Variable<float> DeadMinDistance;
    Ref<AI> myAI;
};

// Sends a dog that is near the runner back to its fence, and out of the scene once it is there.
class MoveAIToBelongFences final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnFrame() override;

    Variable<Vec3> MovePoint;
    ObjectVariable Character;
    Variable<float> MinDistance;
    ObjectVariable AnimatorInstance;
    Ref<AI> myAI;
};

// Wanders the yard from point to point, now walking and now running. It never finishes.
class DGMoveToRandomPoints final : public Action {
public:
    // The yard's points, shared by every yard dog; whoever sets up the yard fills them.
    static inline WorldLocal<std::vector<Ref<SceneObject>>> randomPoints{std::vector<Ref<SceneObject>>()};

    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    void OnFrame() override;
    void ChooseDestination();

    ObjectVariable RandomPointsParent;  // not read
    Ref<AI> myAI;
    bool moveWalking = false;
    Vec3 randomPoint;
    float stopDist = 0;  // squared
    Ref<Animator> animator;
};

}  // namespace game
