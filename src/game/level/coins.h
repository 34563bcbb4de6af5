// The coins of a level, and their count.
#pragma once

#include "game/foundation/singleton_behaviour.h"
#include "game/level/trigger.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// Without `triggerOnce` it pays at every entry.
class Coin final : public Trigger {
public:
    int Amount() const { return amount; }

    bool isPlayerOnlyTrigger() const override { return false; }
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;
    // A yellow ball in place of the zone.
    void DrawMarkers(Markers& markers) const override;

private:
    // A collected coin does not come back.
    void OnRevive() override {}

    Ref<SceneObject> Renderer;
    Ref<ParticleSystem> Particle;
    int amount = 1;
};

class CoinManager final : public SingletonBehaviour<CoinManager> {
public:
    int CoinsCollected() const { return coinsCollected_; }
    void OnCoinCollected(int amount) { coinsCollected_ += amount; }
    // What the active coins below it are worth, collected or not.
    int TotalCoins() const;

    void Describe(FieldTable& table) override;

private:
    int coinsCollected_ = 0;
};

}  // namespace game
