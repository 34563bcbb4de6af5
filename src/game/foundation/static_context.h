// The advertisement settings, remote values and device flags that every part of the game shares.
// Nothing here is saved: each launch starts from these values until the remote ones arrive.
#pragma once

#include "game/prelude.h"

namespace game {

struct StaticContext {
    // The moment of the last full-screen advertisement; until there has been one, that of the launch.
    static Clock::WallTime& LatestAdTime();

    // Written by the device benchmark. Everyone else asks IsPowerfulDevice.
    static inline WorldLocal<bool> AndroidPowerfulDevice{false};
    static inline WorldLocal<bool> ExtraDogs{false};
    // The least time between two interstitials.
    static inline WorldLocal<int> IVIntervalInSeconds{15};
    // The lowest shown level number that may get an interstitial.
    static inline WorldLocal<int> IVMinLevelIndex{2};
    // Interstitial loads that have failed in a row.
    static inline WorldLocal<int> IVLoadError{0};
    // Levels between two offers of a bonus level.
    static inline WorldLocal<int> BonusLevelInterval{10};
    // Idle seconds before the idle interstitial; 0 for never.
    static inline WorldLocal<int> DeActiveIVTimer{7};
    static inline WorldLocal<bool> BonusLevelWithRV{false};
    // The interstitial at a level's end comes early.
    static inline WorldLocal<bool> EndLevelIV{false};
    static inline WorldLocal<bool> BlockIfNoInternetConnection{false};

    static bool IsPowerfulDevice() { return AndroidPowerfulDevice; }
    // Asks the mediation each time.
    static bool IsRVAvailable();
    // The codes 0 to 3 choose 0, 7, 10 or 15 seconds; any other changes nothing.
    static void SetDeactiveTimer(int rawValue);
};

}  // namespace game
