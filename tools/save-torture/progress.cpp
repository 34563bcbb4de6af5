/*
 * Turns a Progress into one line of text and back, reads one from the save database, and judges
 * whether a found save can follow from the last acknowledged one.
 */
#include "progress.h"

#include <sstream>

#include "engine/core/text.h"
#include "platform/save/database.h"

namespace torture {

std::string ToLine(const Progress& progress) {
    std::string items;
    for (const std::string& item : progress.bought) items += (items.empty() ? "" : ",") + item;
    // The dash keeps the third field present when nothing is bought: 1000 coins and one level give
    // "1000 1 -". Item names must hold no spaces or commas.
    return engine::Text(progress.coins, ' ', progress.levels, ' ', items.empty() ? "-" : items);
}

std::optional<Progress> FromLine(const std::string& line) {
    std::istringstream in(line);
    Progress progress;
    std::string items;
    if (!(in >> progress.coins >> progress.levels >> items)) return std::nullopt;
    if (items == "-") return progress;
    std::istringstream list(items);
    for (std::string item; std::getline(list, item, ',');) progress.bought.insert(item);
    return progress;
}

Progress ReadSave(const std::filesystem::path& folder, const Prices& prices) {
    const std::filesystem::path file = folder / "Save.db";
    // No file yet counts as a fresh start: zero coins, zero levels, nothing bought.
    if (!std::filesystem::exists(file)) return {};
    const platform::Database::Entries entries = platform::Database(file).ReadAll();
    // A key that is absent or holds something other than an int reads as 0.
    const auto number = [&entries](const std::string& key) {
        const auto found = entries.find(key);
        const int* value = found == entries.end() ? nullptr : std::get_if<int>(&found->second);
        return value ? *value : 0;
    };
    Progress progress{.coins = number("Coin"), .levels = number("Level")};
    for (const auto& [item, price] : prices) {
        const auto found = entries.find(item + "_RV");
        if (found != entries.end() && found->second == platform::KeyValueStore::Value(true))
            progress.bought.insert(item);
    }
    return progress;
}

std::string Mismatch(const Progress& acknowledged, const Progress& found, const Prices& prices, int reward) {
    if (found == acknowledged) return "";
    // With a reward of 1000, 500 coins at level 2 may become 1500 at level 2 or at level 3. Level
    // 3 with 500 coins is reported.
    Progress paid = acknowledged;
    paid.coins += reward;
    if (found == paid) return "";
    ++paid.levels;
    if (found == paid) return "";
    for (const auto& [item, price] : prices) {
        if (acknowledged.bought.contains(item)) continue;
        // Whole states are compared, so one purchase passes but two at once do not. From 1500
        // coins, an item at 500 must leave 1000 and be unlocked; either half alone gets its own
        // message.
        Progress bought = acknowledged;
        bought.coins -= price;
        bought.bought.insert(item);
        if (found == bought) return "";
        Progress unlocked = acknowledged;
        unlocked.bought.insert(item);
        if (found == unlocked)
            return engine::Text(item, " is unlocked, and its ", price, " coins were not taken");
        Progress charged = acknowledged;
        charged.coins -= price;
        if (found == charged)
            return engine::Text(item, "'s ", price, " coins were taken, and it is still locked");
    }
    return engine::Text("the save holds ", ToLine(found), " where ", ToLine(acknowledged),
                        " was acknowledged last");
}

}  // namespace torture
