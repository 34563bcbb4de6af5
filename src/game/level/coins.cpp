/*
 * Pays a coin's amount into the level's CoinManager when its trigger admits an entrant, then plays
 * the feedback. The manager keeps the running sum but works out the total from the scene.
 */
#include "game/level/coins.h"

#include "engine/render/markers.h"
#include "engine/render/particles.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/vibration_controller.h"

namespace game {
namespace {

constexpr float kCoinMarkerRadius = 0.25f;  // metres
constexpr Color kCoinColor{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

void Coin::OnTrigger(SceneObject& entrant) {
    // Everything below depends on this check, so a refused entrant neither pays nor makes a sound.
    if (!Admit(entrant)) return;
    // The level must have a CoinManager by now; an AudioManager is optional.
    CoinManager::Instance->OnCoinCollected(amount);
    Log("Coin picked: ", amount);
    Renderer->SetActive(false);
    Particle->Play();
    if (AudioManager::Instance) AudioManager::Instance->PlayClip("Coin");
    VibrationController::Vibrate(VibrationType::ImpactLight);
}

void Coin::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Required("Renderer", Renderer);
    table.Required("Particle", Particle);
    table.Field("amount", amount);
}

void Coin::DrawMarkers(Markers& markers) const {
    markers.Sphere(Object().Position(), kCoinMarkerRadius, kCoinColor);
}

int CoinManager::TotalCoins() const {
    int total = 0;
    // Walks the scene on every call. Coins worth 1, 1 and 5 give 7, so this is a sum of amounts,
    // not a number of coins.
    for (const Ref<Coin>& coin : Object().GetAllBelow<Coin>()) total += coin->Amount();
    return total;
}

void CoinManager::Describe(FieldTable& table) {
    SingletonBehaviour::Describe(table);
    table.State("CoinsCollected", coinsCollected_);
    table.Computed("TotalCoins", [this] { return TotalCoins(); });
}

}  // namespace game
