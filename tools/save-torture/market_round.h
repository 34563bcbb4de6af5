// The game on a save folder, with the market's cells and the end of a level driven by the game's own actions:
// a purchase pays and unlocks through the market's machine, a win pays the level's coins and counts the
// level.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "progress.h"

namespace torture {

class MarketRound {
public:
    explicit MarketRound(const std::filesystem::path& saveFolder);

    // The coin price of every item on offer in the market, whether bought or not.
    Prices ItemPrices();
    // The first level's reward: every win pays it.
    static int Reward();

    // An item on offer that the coins pay for, or nothing.
    std::optional<std::string> Affordable();
    void Buy(const std::string& item);
    void Win();

    // As the game holds it, which a write that has returned holds on disk as well.
    Progress Now();
    // Errors and warnings heard so far.
    const std::vector<std::string>& Complaints() const { return complaints_; }

private:
    void RunStep();

    std::vector<std::string> complaints_;
    std::optional<app::Game> game_;
};

}  // namespace torture
