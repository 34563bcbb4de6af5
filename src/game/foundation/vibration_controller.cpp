#include "game/foundation/vibration_controller.h"

#include "platform/vibrator.h"

namespace game {
namespace {

constexpr int64_t kLightPulse = 25;    // milliseconds
constexpr int64_t kMediumPulse = 200;  // milliseconds
constexpr int64_t kHeavyPulse = 400;   // milliseconds

// The player's settings switch it on. The game has no settings to ask so far, and a pulse asked for without
// them is dropped.
bool IsVibrationOn() {
    return false;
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

void Vibration::Vibrate(std::span<const int64_t> pattern, int repeat) {
    Use<platform::Vibrator>().Vibrate(pattern, repeat);
}

void Vibration::Cancel() {
    Use<platform::Vibrator>().Cancel();
}

}  // namespace game
