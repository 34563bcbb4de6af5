// The small triggers that each ask one thing of the runner.
#pragma once

#include <vector>

#include "game/level/trigger.h"

namespace game {

class AI;
class Player;

// Moves the listed dogs on to their teleport points, those that are far enough from whoever enters.
class AITeleportTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;

private:
    std::vector<Ref<AI>> aIsToTeleport;
    std::vector<Ref<SceneObject>> teleportPoints;  // one for each dog, in the same order
    float minDistanceToTeleport = 0;               // metres; 0 moves every dog
    bool setNewDestination = false;
    bool playerPos = false;  // the new destination is the entrant's position, not Position
    Vec3 Position;
};

class BoostTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;

private:
    void OnRevive() override;

    Ref<SceneObject> Visual;
};

// Steers the runner into another lane, even when locked.
class DepthChangeTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;

private:
    float targetDepth = 0;
    float changeSpeed = 10;
};

// Placed beyond an edge, it makes a runner that did not jump fall and land like one that did.
class FallTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
};

// Taps in the player's place.
class InputTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;

private:
    bool SpesifiedForAI = false;  // only for the listed runners
    std::vector<Ref<Player>> CharacterAIS;
};

// Kills, even when locked.
class RagdollDeadTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
};

// Turns the runner the way of its vector, even when locked.
class TurnBackTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;

private:
    Vec3 LookVector = kRight;
};

}  // namespace game
