// Haptic pulses: the gate through which the game asks for them, and the bridge to the device.
#pragma once

#include <cstdint>
#include <span>

#include "game/prelude.h"

namespace game {

enum class VibrationType {
    SelectionChange,
    ImpactLight,
    ImpactMedium,
    ImpactHeavy,
    Success,
    Warning,
    Failure,
    None
};

struct VibrationController {
    // Does nothing unless the player's settings exist and have vibration switched on.
    static void Vibrate(VibrationType vibrationSTR);
};

struct Vibration {
    static void Vibrate();
    static void Vibrate(int64_t milliseconds);
    static void Vibrate(std::span<const int64_t> pattern, int repeat);
    static void Cancel();
    static bool HasVibrator() { return true; }
    static bool isAndroid() { return true; }
};

}  // namespace game
