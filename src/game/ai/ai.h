// A dog's legs: it walks the dog's navigation agent to a destination, stops it, warps it, scales its speed
// and throws the dog away when the runner kicks it. It chooses no targets; the dog's machine does.
#pragma once

#include "engine/navigation/agent.h"
#include "engine/physics/rigid_body.h"
#include "game/prelude.h"

namespace game {

class AI : public Component {
public:
    Ref<NavigationAgent> agent;
    // The agent leaves the object where it is, and each physics step pulls the dog along after it.
    bool MoveInFixedUpdate = false;
    // A touch with the runner is a catch.
    bool IsHarmful = true;

    bool IsStopped() const { return agent->isStopped; }
    Vec3 CurrentVelocity() const { return agent->Velocity(); }
    // The agent's speed as it is set now.
    float MaxSpeed() const { return agent->speed; }

    // Does nothing once the dog has been kicked, and nothing but note the request while it is off the mesh.
    virtual void SetDestination(Vec3 pos);
    virtual void Stop();
    // This dog has caught the runner: it stands still, with its agent off, until a revive.
    virtual void OnPlayerDead();
    // The same, for a runner that is only acting out a death.
    virtual void OnAIPlayerDead();

    void DisableObsticleAvoidance();
    // The agent brakes for the new distance, but arrival is still judged by the authored one.
    void SetStopDistance(float value);
    // A warp that fails leaves the dog where it was.
    void Teleport(Vec3 pos);
    // Of the authored speed, not of the present one.
    void SetSpeed(float multiplier);
    // Throws the dog away from `from`, which the dog never comes back from.
    void GetKicked(Vec3 from, float force);

    void Describe(FieldTable& table) override;

protected:
    void OnWake() override;
    void OnStart() override;

private:
    void OnStep() override;
    Routine VanishAfterKick();

    float initialSpeed = 0;
    float stopDist = 0;  // squared
    bool started = false;
    bool isDead = false;
    Ref<RigidBody> rigidbody;
};

}  // namespace game
