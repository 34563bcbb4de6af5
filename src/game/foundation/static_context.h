// The advertisement settings, remote values and device flags that every part of the game shares.
// Nothing here is saved: each launch starts from these values until the remote ones arrive.
#pragma once

#include <memory>

#include "game/prelude.h"

namespace game {

struct UserMetaData;

// A member of the static context. It starts from its initial value in each new world, and the first use of
// any member in a world is the moment that LatestAdTime starts from.
template <class T>
class ContextValue {
public:
    explicit ContextValue(T initial) : value_(initial) {}

    T& operator*();
    operator const T&() { return **this; }
    ContextValue& operator=(T value) {
        **this = value;
        return *this;
    }

private:
    WorldLocal<T> value_;
};

struct StaticContext {
    // The moment of the last full-screen advertisement; until there has been one, that of the context's
    // first use.
    static Clock::WallTime& LatestAdTime();

    // Written by the device benchmark. Everyone else asks IsPowerfulDevice.
    static inline ContextValue<bool> AndroidPowerfulDevice{false};
    static inline ContextValue<bool> ExtraDogs{false};
    // The least time between two interstitials, in seconds.
    static inline ContextValue<int> IVIntervalInSeconds{15};
    // The lowest shown level number that may get an interstitial.
    static inline ContextValue<int> IVMinLevelIndex{2};
    // Interstitial loads that have failed in a row.
    static inline ContextValue<int> IVLoadError{0};
    // Levels between two offers of a bonus level.
    static inline ContextValue<int> BonusLevelInterval{10};
    // Idle seconds before the idle interstitial; 0 for never.
    static inline ContextValue<int> DeActiveIVTimer{7};
    static inline ContextValue<bool> BonusLevelWithRV{false};
    // The interstitial at a level's end comes early.
    static inline ContextValue<bool> EndLevelIV{false};
    static inline ContextValue<bool> BlockIfNoInternetConnection{false};

    // The progress that analytics events carry: the snapshot of FSMUtils::GetUserMetaData.
    static std::shared_ptr<const UserMetaData> UserMeta();
    static bool IsPowerfulDevice() { return AndroidPowerfulDevice; }
    // Asks the mediation each time, and never waits.
    static bool IsRVAvailable();
    // The codes 0 to 3 choose 0, 7, 10 or 15 seconds; any other changes nothing.
    static void SetDeactiveTimer(int rawValue);
};

template <class T>
T& ContextValue<T>::operator*() {
    StaticContext::LatestAdTime();
    return *value_;
}

}  // namespace game
