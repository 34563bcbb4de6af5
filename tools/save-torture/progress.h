// What the torture follows in a save: the coins, the levels won and the items bought, and which of them a
// save may hold after a kill.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace torture {

// Every item that coins can buy, by its asset's name, with its price.
using Prices = std::map<std::string, int>;

struct Progress {
    int coins = 0;
    int levels = 0;
    std::set<std::string> bought;

    bool operator==(const Progress&) const = default;
};

// "coins levels item,item", one line of the pipe from the player.
std::string ToLine(const Progress& progress);
std::optional<Progress> FromLine(const std::string& line);

// The save file in the folder as the next launch finds it. Throws a DatabaseError if it does not open.
Progress ReadSave(const std::filesystem::path& folder, const Prices& prices);

// Empty when `found` is `acknowledged`, or the one step after it whole: a win, paid with or without its
// level, or a purchase, paid and unlocked. Otherwise says what is wrong.
std::string Mismatch(const Progress& acknowledged, const Progress& found, const Prices& prices, int reward);

}  // namespace torture
