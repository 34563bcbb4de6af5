// Routes what the bonus runner touches: a set piece that the bonus runner may fire is fired, and a rival that
// it runs into dies. It sits on the runner's sensor, a trigger collider of its own, so that each touch is
// heard once.
#pragma once

#include "engine/physics/contacts.h"
#include "game/prelude.h"

namespace game {

class BonusColliderController final : public Component, public ContactListener {
private:
    void OnOverlapBegan(Collider& other) override;
};

}  // namespace game
