/*
 * Translates a kind of impact into a pulse length and hands it to the platform's vibrator. The
 * player's setting is checked only in VibrationController; the Vibration functions pass every call
 * straight on.
 */
#include "game/foundation/vibration_controller.h"

#include "game/foundation/settings_manager.h"
#include "platform/vibrator.h"

namespace game {
namespace {

constexpr int64_t kLightPulse = 25;    // milliseconds
constexpr int64_t kMediumPulse = 200;  // milliseconds
constexpr int64_t kHeavyPulse = 400;   // milliseconds

// A pulse asked for before the player's settings exist is dropped.
bool IsVibrationOn() {
    // The instance is tested first, since the setting is read through it.
    return SettingsManager::Instance && SettingsManager::Instance->IsVibrationON;
}

}  // namespace

void VibrationController::Vibrate(VibrationType vibrationSTR) {
    if (!IsVibrationOn()) return;
    switch (vibrationSTR) {
        case VibrationType::ImpactLight:
            return Vibration::Vibrate(kLightPulse);
        case VibrationType::ImpactMedium:
            return Vibration::Vibrate(kMediumPulse);
        case VibrationType::ImpactHeavy:
            return Vibration::Vibrate(kHeavyPulse);
        // SelectionChange, Success, Warning, Failure and None give no pulse, even with vibration
        // switched on.
        default:
            return;
    }
}

void Vibration::Vibrate() {
    Use<platform::Vibrator>().Vibrate();
}

void Vibration::Vibrate(int64_t milliseconds) {
    Use<platform::Vibrator>().Vibrate(milliseconds);
}

// The span does not own the pattern, so the caller's array must live at least until this call
// returns.
void Vibration::Vibrate(std::span<const int64_t> pattern, int repeat) {
    Use<platform::Vibrator>().Vibrate(pattern, repeat);
}

void Vibration::Cancel() {
    Use<platform::Vibrator>().Cancel();
}

}  // namespace game
