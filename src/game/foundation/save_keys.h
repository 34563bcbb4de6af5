// Every key that the game keeps between runs, with its type and the value that it has while it is missing.
// Saves in players' hands depend on these names.
//
//     SaveFile().Save(SaveKeys::Coin, SaturatingSum(SaveFile().Load(SaveKeys::Coin), earned));
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/storage.h"

namespace game {

using platform::Preferences;
using platform::SaveFile;
using platform::SaveKey;

// For coins and other saved counts: stops at the ends of an int. A term may itself be a product that
// overflows an int: SaturatingSum(balance, int64_t{3} * earned).
constexpr int SaturatingSum(int64_t a, int64_t b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(a + b, Limits::min(), Limits::max()));
}

namespace SaveKeys {

// A count, like TotalStart: add to it with SaturatingSum.
inline const SaveKey<int> Coin{"Coin"};
inline const SaveKey<int> Level{"Level"};
// Only its existence matters: a save without it is from before the present order of levels.
inline const SaveKey<bool> v150{"v150"};
// Set once the last level of the list is won; nothing reads it.
inline const SaveKey<bool> Finishedv150{"Finishedv150"};
// Level loads, the bonus level's included.
inline const SaveKey<int> TotalStart{"TotalStart"};

inline const SaveKey<bool> DogCareUnlocked{"DogCareUnlocked"};
inline const SaveKey<bool> MissionUnlocked{"MissionUnlocked"};
inline const SaveKey<bool> ToysUnlocked{"ToysUnlocked"};
inline const SaveKey<bool> RateUsShowed{"RateUsShowed"};
// Only its existence matters: the default dog has been unlocked.
inline const SaveKey<bool> Dog{"Dog"};
// The name of the selected outfit's asset.
inline const SaveKey<std::string> SelectedCharacter{"SelectedCharacter"};

inline const SaveKey<bool> Vibration{"Vibration", true};
inline const SaveKey<bool> Music{"Music", true};
inline const SaveKey<bool> FX{"FX", true};
inline const SaveKey<bool> Benchmarked{"Benchmarked"};
inline const SaveKey<bool> IsPowerful{"IsPowerful"};

// An asset's own keys are formed from its name, so renaming its file loses the player's progress with it.
inline SaveKey<bool> IsUnlocked(const std::string& asset) {
    return {asset + "_IsUnlocked"};
}
inline SaveKey<bool> RV(const std::string& asset) {
    return {asset + "_RV"};
}
inline SaveKey<int> Star(const std::string& asset) {
    return {asset + "_Star"};
}
inline SaveKey<int> Index(const std::string& asset) {
    return {asset + "_Index"};
}

// This one is in a file of its own, which the game only reads.
inline constexpr std::string_view kItemIdFile = "ItemIDData";
inline SaveKey<int> ID(const std::string& asset) {
    return {asset + "_ID"};
}

}  // namespace SaveKeys

namespace PreferenceKeys {

inline const SaveKey<int> Tutorial{"Tutorial"};
inline const SaveKey<std::string> Language{"Language"};

}  // namespace PreferenceKeys

}  // namespace game
