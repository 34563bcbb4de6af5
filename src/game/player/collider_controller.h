// Routes whatever the runner touches: catching dogs, set pieces, keys, sliding surfaces and the zipline's
// cable.
#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "game/prelude.h"

namespace game {

class AI;
class Player;

class ColliderController final : public Component, public ContactListener {
public:
    // The cable has been touched. The zipline waits for this, and clears it.
    bool ZiplineColliding = false;
    // The runner touches at least one sliding surface.
    bool Sliding = false;

    void Describe(FieldTable& table) override;

private:
    void OnStart() override;
    void OnOverlapBegan(Collider& other) override;
    void OnOverlapEnded(Collider& other) override;
    void OnCollisionBegan(Collider& other, Vec3 normal) override;
    void OnCollisionEnded(Collider& other) override;

    void MeetDog(AI& dog, Collider& dogCollider);
    void EnterSetPiece(const SceneObject& setPiece);

    float kickForce = 0;

    Ref<Player> player;
    Ref<Collider> collider;
    std::vector<Ref<SceneObject>> collidingSliders;  // one entry per contact
};

}  // namespace game
