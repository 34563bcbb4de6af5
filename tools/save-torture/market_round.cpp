/*
 * Builds a small scene in which the market's own actions run on a given save folder, and drives it
 * one event and one frame at a time. The scene text, the prices and the lookup of a cell to buy
 * from come from one table, so they agree on names. The constructor loads the scene and runs the
 * frame that takes Flow from SetUp to Shown. Buy and Win each cause an event and run one more
 * frame, and Now reads the outcome from the save store.
 */
#include "market_round.h"

#include "engine/content/content.h"
#include "engine/machine/state_machine.h"
#include "game/flow/market/ui_item.h"
#include "game/foundation/market_data.h"
#include "game/foundation/save_keys.h"

namespace torture {
namespace {

using namespace engine;

constexpr double kFrameTime = 1.0 / 60;  // seconds
constexpr int kReward = 1000;            // coins a win, the first entry of the table below

// `name` is the scene object's name, which the set-up actions and FindBelow use; `item` is the
// asset's name, which prices and save keys go by.
struct Cell {
    const char* name;
    const char* item;
    bool isDog;
    bool isDefault;  // what the player starts with; never on offer
};
// Scene repeats the two defaults, Sheepdog and Classic, in its set-up actions, so a change of
// default has to be made there too.
constexpr Cell kCells[] = {
    {"Sheepdog", "dog-sheepdog", true, true},    {"Beagle", "dog-beagle", true, false},
    {"Dachshund", "dog-dachshund", true, false}, {"Dalmatian", "dog-dalmatian", true, false},
    {"Bulldog", "dog-bulldog", true, false},     {"Poodle", "dog-poodle", true, false},
    {"Husky", "dog-husky", true, false},         {"Classic", "outfit-classic", false, true},
    {"Sailor", "outfit-sailor", false, false},   {"Cowboy", "outfit-cowboy", false, false},
    {"Cool", "outfit-cool", false, false},       {"Winter", "outfit-winter", false, false},
    {"Party", "outfit-party", false, false},     {"Hero", "outfit-hero", false, false},
    {"Chef", "outfit-chef", false, false},
};

// The market's set-up as content has it; every cell but the defaults is put on offer as a won level would.
// Shown waits for a cell's coin button and for the end of a level.
std::string Scene() {
    std::string dogs, dogNames, outfits, offers;
    for (const Cell& cell : kCells) {
        // Carries no indentation of its own, because dogs sit four spaces deep under Screen and
        // outfits eight, under the Outfits page.
        const std::string entry = Text("{use: market-cell, name: ", cell.name, ", item: ", cell.item, "}\n");
        if (cell.isDog) {
            dogs += "    - " + entry;
            dogNames += Text(dogNames.empty() ? "" : ", ", cell.name);
        } else {
            outfits += "        - " + entry;
        }
        // The ten spaces match the list under SetUp's `do`, where these lines are spliced in after
        // both set-up actions.
        if (!cell.isDefault) offers += Text("          - UnlockItem: {ItemToUnlock: ", cell.name, "}\n");
    }
    // Spaces inside the raw strings are YAML structure. DogCells is set before InitializeDogItems
    // reads it, and Coins and Won are heeded only in Shown.
    return Text(R"(- name: Flow
  StateMachine:
    variables: {DogCells: object list, OutfitCells: object list, Dog: object, Outfit: object, Clicked: object,
                LevelSceneIndex: int, LevelLabel: int, Collected: int}
    events: [Chosen, Coins, Won]
    states:
      SetUp:
        do:
          - Set: {variable: DogCells, to: [)",
                dogNames, R"(]}
          - InitializeDogItems: {DogMarketItemProxy: usable-dog-items, DogProxy: usable-dogs, MarketItems: {var: DogCells},
                                 SelectedEvent: Chosen, UnlockWithCoinEvent: Coins, SelecetedItem: {var: Dog},
                                 ClickedItem: {var: Clicked}, Default: Sheepdog}
          - InitializeMarket: {Proxy: selected-character, MarketPages: [Outfits], MarketItems: {var: OutfitCells},
                               SelectedEvent: Chosen, UnlockWithCoinEvent: Coins, SelecetedItem: {var: Outfit},
                               ClickedItem: {var: Clicked}, Default: Classic}
)",
                offers, R"(        then: Shown
      Shown: {on: {Coins: Buying, Won: Winning}}
      Buying:
        do:
          - CheckAffordable: {ClickedItem: {var: Clicked}, CoinTexts: [Coins/Amount], DogProxy: usable-dogs,
                              DogMarketItemProxy: usable-dog-items}
        then: Shown
      Winning:
        do:
          - CollectCoins: {LevelCoinTable: torture-coins, UCoinCollect: Reward, CollectedCoin: {var: Collected}}
          - SetLevelSceneIndex: {LevelSceneIndex: {var: LevelSceneIndex}, LevelLabel: {var: LevelLabel},
                                 Success: true, SceneIndexes: missions}
        then: Shown
- name: Screen
  Canvas: {}
  children:
    - {use: coin-counter, name: Coins}
    - {use: coin-reward, name: Reward, counter: Coins}
)",
                dogs, "    - name: Outfits\n      children:\n", outfits);
}

std::string CellOf(const std::string& item) {
    for (const Cell& cell : kCells) {
        if (item == cell.item) return cell.name;
    }
    throw std::runtime_error("no cell sells " + item);
}

}  // namespace

MarketRound::MarketRound(const std::filesystem::path& saveFolder) {
    app::GameOptions options{.saveFolder = saveFolder};
    // The reader keeps `this`, so the round must stay at its address. complaints_ is declared
    // before game_ and so outlives it, leaving entries written during the game's teardown a place
    // to go.
    options.readers.push_back([this](const JournalEntry& entry) {
        if (entry.kind != EntryKind::Error && entry.kind != EntryKind::Warning) return;
        complaints_.emplace_back(entry.name);
    });
    game_.emplace(options);
    // Both files are added before LoadScene, which asks for the scene by name; its Winning state
    // in turn names torture-coins.
    game_->Files().AddText("data/torture-coins.yaml",
                           Text("type: IntDictionaryData\nSerializedData: {1: ", kReward, "}"));
    game_->Files().AddText("scenes/save-torture.yaml", Scene());
    Use<Content>().LoadScene("save-torture");
    RunStep();
}

Prices MarketRound::ItemPrices() {
    Prices prices;
    for (const Cell& cell : kCells) {
        if (!cell.isDefault) prices[cell.item] = Use<Content>().Load<game::MarketItemData>(cell.item).Price();
    }
    return prices;
}

int MarketRound::Reward() {
    return kReward;
}

// Prices are walked in order of asset name, so this gives the first match, not the cheapest. A
// price equal to the coins qualifies: 1000 coins pay for an item at 1000, not for one at 1001.
std::optional<std::string> MarketRound::Affordable() {
    const Progress now = Now();
    for (const auto& [item, price] : ItemPrices()) {
        if (!now.bought.contains(item) && price <= now.coins) return item;
    }
    return std::nullopt;
}

void MarketRound::Buy(const std::string& item) {
    // Price and coins are not compared here; that is left to CheckAffordable in the Buying state.
    // Buy reports no outcome, so a caller learns it from Now.
    game_->World().Stage().FindBelow(CellOf(item))->Get<game::UIItem>()->UnlockWithCoin();
    RunStep();
}

void MarketRound::Win() {
    // Winning collects the coins before it counts the level, which is why Mismatch accepts a win
    // that is paid but not yet counted.
    game_->World().Stage().FindBelow("Flow")->Get<StateMachine>()->SendEvent("Won");
    RunStep();
}

Progress MarketRound::Now() {
    platform::KeyValueStore& save = platform::SaveFile();
    Progress progress{.coins = save.Load(game::SaveKeys::Coin), .levels = save.Load(game::SaveKeys::Level)};
    // Only items on offer are asked about, so the defaults never appear in `bought`, just as in
    // ReadSave when it gets these prices.
    for (const auto& [item, price] : ItemPrices()) {
        if (save.Load(game::SaveKeys::RV(item))) progress.bought.insert(item);
    }
    return progress;
}

// Each step ends back in Shown, after one frame.
void MarketRound::RunStep() {
    game_->World().RunFrame(kFrameTime);
    const std::string_view state =
        game_->World().Stage().FindBelow("Flow")->Get<StateMachine>()->ActiveStateName();
    // Only Shown listens for events, so a machine left in another state would miss the next
    // purchase or win.
    if (state != "Shown") throw std::runtime_error(Text("the market stopped in ", state, ", not in Shown"));
}

}  // namespace torture
