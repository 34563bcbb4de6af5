/*
 * Tests the market's set-up, choosing and buying in a real scene, where a state machine fills the
 * cells, waits in Shown and passes through Choosing or Buying when a cell sends its event. A test
 * writes flags and coins into the save, opens the market, clicks buttons by their place on the
 * screen, and then compares the machine's state, the save, the content lists and the cells' marks.
 * The pager has a fixture of its own, with neither machine nor save, and is driven by dragging the
 * pointer.
 */
#include <optional>

#include "engine/content/content.h"
#include "engine/machine/state_machine.h"
#include "engine/render/model_sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_input.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text_label.h"
#include "flow_test.h"
#include "game/flow/market/ui_item.h"
#include "game/flow/market/ui_page_view.h"
#include "game/foundation/data_asset.h"
#include "game/foundation/save_keys.h"
#include "platform/save/file_storage.h"
#include "support/full_disk.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Real cells of the market's items on a canvas, with a coin counter: three dogs, and two pages of outfits.
constexpr const char* kCells = R"(
- name: Screen
  Canvas: {}
  children:
    - {use: coin-counter, name: Coins}
    - {use: market-cell, name: Sheepdog, item: dog-sheepdog, at: [-170, 300, 0]}
    - {use: market-cell, name: Beagle, item: dog-beagle, at: [0, 300, 0]}
    - {use: market-cell, name: Husky, item: dog-husky, at: [170, 300, 0]}
    - name: Page1
      children:
        - {use: market-cell, name: Classic, item: outfit-classic, at: [-170, 0, 0]}
        - {use: market-cell, name: Sailor, item: outfit-sailor, at: [0, 0, 0]}
    - name: Page2
      children:
        - {use: market-cell, name: Cowboy, item: outfit-cowboy, at: [170, 0, 0]}
)";

// Sets the cells up as the market does, and then waits in Shown for the cells' events.
constexpr const char* kSetUp = R"(
    variables: {DogCells: object list, OutfitCells: object list, Dog: object, Outfit: object, Clicked: object}
    events: [Chosen, Coins]
    states:
      SetUp:
        do:
          - Set: {variable: DogCells, to: [Sheepdog, Beagle, Husky]}
          - InitializeDogItems: {DogMarketItemProxy: test-dog-items, DogProxy: test-dogs, MarketItems: {var: DogCells},
                                 SelectedEvent: Chosen, UnlockWithCoinEvent: Coins, SelecetedItem: {var: Dog},
                                 ClickedItem: {var: Clicked}, Default: Sheepdog}
          - InitializeMarket: {Proxy: test-outfit, MarketPages: [Page1, Page2], MarketItems: {var: OutfitCells},
                               SelectedEvent: Chosen, UnlockWithCoinEvent: Coins, SelecetedItem: {var: Outfit},
                               ClickedItem: {var: Clicked}, Default: Classic}
        then: Shown
      Shown: {on: {Chosen: Choosing, Coins: Buying, Again: SetUp}}
      Choosing:
        do:
          - CheckIfRVWatched: {ClickedItem: {var: Clicked}, ShowRV: WantsVideo}
          - SelectItem: {ClickedItem: {var: Clicked}, SelectedItem: {var: Outfit}, CostumeChangedEvent: Dressed,
                         Proxy: test-outfit}
        then: Shown
        on: {WantsVideo: Video, Dressed: Dressing}
      Video: {on: {Back: Shown}}
      Dressing: {on: {Back: Shown}}
      Buying:
        do:
          - CheckAffordable: {ClickedItem: {var: Clicked}, ItemBoughtEvent: Bought, CoinTexts: [Coins/Amount],
                              DogProxy: test-dogs, DogMarketItemProxy: test-dog-items}
        then: Shown
        on: {Bought: Owned}
      Owned: {on: {Back: Shown}}
)";

// Save entries come before Open(), whose set-up actions turn them into cells, lists and variables.
// Tests that loop over cases call Forget() first, so that nothing carries over from the case
// before.
class MarketTest : public FlowTest {
protected:
    // The lists that the market fills, as content has them before it does.
    void AddLists() {
        // The starting entries differ from what a first launch writes, so the outcomes can be told
        // apart: poodle gone means that the list of dogs was replaced, dog-husky still there means
        // that the dog items were left alone, and runner-hero gone means that an outfit was put
        // on.
        AddFile("data/test-dogs.yaml", "type: SceneObjectListData\nSerializedData: [poodle]");
        AddFile("data/test-dog-items.yaml", "type: MarketItemListData\nSerializedData: [dog-husky]");
        AddFile("data/test-outfit.yaml", "type: SceneObjectData\nSerializedData: runner-hero");
    }
    void Unlock(const std::string& item, bool withVideo = false) {
        Save().Save(SaveKeys::IsUnlocked(item), true);
        if (withVideo) Save().Save(SaveKeys::RV(item), true);
    }
    // The market as the game starts.
    void Open() {
        // The lists have to exist before the flow loads, because its actions name them. One frame
        // is enough for both set-up actions and the step to Shown.
        AddLists();
        LoadFlow(kSetUp, kCells);
        RunFrames(1);
        ASSERT_EQ(State(), "Shown");
    }
    // Clicks the cell itself, or the named button below it, which has to exist because the result
    // of FindBelow is dereferenced. The click needs a pixel at which the canvas can reach the
    // button, so a button without one fails the test instead of being pressed anyway. The frame
    // after the release lets the machine act on the event.
    void Click(std::string_view cell, std::string_view button = "") {
        SceneObject& target = button.empty() ? Find(cell) : *Find(cell).FindBelow(button);
        const std::optional<Vec2> pixel = Use<CanvasInput>().PixelToReach(*target.Get<Button>());
        ASSERT_TRUE(pixel) << cell << " " << button << " cannot be reached";
        Pointer().Press(*pixel);
        Pointer().Release();
        RunFrames(1);
    }

    template <class T>
    T& Asset(std::string_view name) {
        return Use<Content>().Load<T>(name);
    }
    std::vector<std::string> Dogs() {
        std::vector<std::string> names;
        for (const Ref<Template>& dog : Asset<SceneObjectListData>("test-dogs").Data())
            names.push_back(dog->Name());
        return names;
    }
    std::vector<std::string> DogItems() {
        std::vector<std::string> names;
        for (const Ref<MarketItemData>& item : Asset<MarketItemListData>("test-dog-items").Data())
            names.push_back(item->Name());
        return names;
    }
    std::string Outfit() { return Asset<SceneObjectData>("test-outfit").Data()->Name(); }
    bool Shown(std::string_view path) { return Find(path).IsActive(); }
    bool Marked(std::string_view cell) { return Find(cell).FindBelow("Selected")->IsSwitchedOn(); }
    // The variables refer to cells, so this gives a cell's name, such as Beagle, and not its
    // item's, dog-beagle. An empty reference reads as "none".
    std::string Variable(std::string_view name) {
        const Ref<SceneObject> object = Flow().Local<Ref<SceneObject>>(name).Get();
        return object ? object->Name() : "none";
    }
};

// --- The cells

TEST_F(MarketTest, ACellShowsItsItemLockedOfferedOrOwned) {
    // Locked has no flag in the save, Offered has the unlock flag alone, and Owned has the video
    // flag as well.
    enum class Look { Locked, Offered, Owned };
    struct Case {
        const char* item;  // unlocked in the save, unless none
        bool watched;      // its video lock is lifted
        Look beagle;
    };
    const Case cases[] = {
        {nullptr, false, Look::Locked},
        {"dog-beagle", false, Look::Offered},
        {"dog-beagle", true, Look::Owned},
    };
    for (const Case& c : cases) {
        Forget();
        if (c.item) Unlock(c.item, c.watched);
        Open();
        const bool locked = c.beagle == Look::Locked, offered = c.beagle == Look::Offered;
        EXPECT_EQ(Shown("Beagle/Icon"), !locked);
        EXPECT_EQ(Shown("Beagle/Shadow"), !locked);
        EXPECT_EQ(Shown("Beagle/Question"), locked);
        // The cell's own button works only for an item that the player has. While the item is on
        // offer, clicks belong to its Video and Coins buttons.
        EXPECT_EQ(Find<Button>("Beagle").interactable, c.beagle == Look::Owned);
        EXPECT_EQ(Shown("Beagle/Owned"), c.beagle == Look::Owned);
        EXPECT_EQ(Shown("Beagle/Video"), c.beagle != Look::Owned);
        // An owned cell has no offer left to check. A locked one has both buttons off and "?" in
        // place of the price.
        if (c.beagle != Look::Owned) {
            EXPECT_EQ(Find<Button>("Beagle/Video").interactable, offered);
            EXPECT_EQ(Find<Button>("Beagle/Coins").interactable, offered);
            EXPECT_EQ(Find<TextLabel>("Beagle/Price").text, offered ? "400" : "?");
        }
        const UIItem& cell = Find<UIItem>("Beagle");
        if (!locked) {
            EXPECT_EQ(Find<Image>("Beagle/Icon").sprite, cell.MarketItem()->Icon());
            EXPECT_EQ(Find<Image>("Beagle/Card").color, cell.UnlockedColor.ToColor());
        }
    }
}

TEST_F(MarketTest, AnItemWithoutAPictureShowsOneOfItsModel) {
    // Opening the market unlocks the default dog, so its icon is there without any entry in the
    // save.
    Open();
    const Ref<Sprite> icon = Find<Image>("Sheepdog/Icon").sprite;
    ASSERT_TRUE(icon);
    // The cast comes out empty for another kind of sprite, so the check below it proves that the
    // icon is drawn from a model.
    const Ref<ModelSprite> drawn = icon.As<ModelSprite>();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->model->Name(), "sheepdog");
}

// --- Setting up

TEST_F(MarketTest, TheFirstLaunchUnlocksTheDefaultDogAndLeavesTheDogItemsAsTheyWere) {
    // Without a Dog entry in the save the set-up takes the path of a first launch: it writes the
    // entry, unlocks the default and replaces the list of dogs, but does not rebuild the dog
    // items.
    Open();
    EXPECT_EQ(TimesLogged("Key does not exist"), 2);  // the dogs' key and the outfit's
    EXPECT_EQ(Save().Load(SaveKeys::Dog), true);
    EXPECT_EQ(Save().Load(SaveKeys::IsUnlocked("dog-sheepdog")), true);
    EXPECT_THAT(Dogs(), ElementsAre("sheepdog"));
    EXPECT_THAT(DogItems(), ElementsAre("dog-husky"));
    EXPECT_TRUE(Marked("Sheepdog"));
    EXPECT_EQ(Variable("Dog"), "Sheepdog");
    // And the default outfit is put on.
    EXPECT_EQ(Save().Load(SaveKeys::SelectedCharacter), "outfit-classic");
    EXPECT_EQ(Outfit(), "runner-dog");
    EXPECT_TRUE(Marked("Classic"));
}

TEST_F(MarketTest, OnlyDogsThePlayerHasAreUsableButEveryUnlockedOneIsSelected) {
    struct Case {
        bool beagle, beagleWatched, husky;  // unlocked in the save
        std::vector<std::string> dogs, items;
        std::vector<std::string> marked;
        const char* what;
    };
    const Case cases[] = {
        {true,
         false,
         false,
         {"sheepdog"},
         {"dog-sheepdog"},
         {"Sheepdog", "Beagle"},
         "an offered dog is not usable"},
        {true,
         true,
         true,
         {"sheepdog", "beagle"},
         {"dog-sheepdog", "dog-beagle"},
         {"Sheepdog", "Beagle", "Husky"},
         "a watched one is"},
        {false,
         false,
         true,
         {"sheepdog"},
         {"dog-sheepdog"},
         {"Sheepdog", "Husky"},
         "and a locked one is skipped"},
    };
    for (const Case& c : cases) {
        Forget();
        // The Dog entry makes the set-up rebuild both lists from the flags. The sheepdog is usable
        // with its unlock flag alone, but the beagle needs the video flag too. The husky never
        // gets that one here, so it can be marked but is never listed.
        Save().Save(SaveKeys::Dog, true);
        Unlock("dog-sheepdog");
        if (c.beagle) Unlock("dog-beagle", c.beagleWatched);
        if (c.husky) Unlock("dog-husky");
        Open();
        EXPECT_THAT(Dogs(), testing::ElementsAreArray(c.dogs)) << c.what;
        EXPECT_THAT(DogItems(), testing::ElementsAreArray(c.items)) << c.what;
        std::vector<std::string> marked;
        for (const char* cell : {"Sheepdog", "Beagle", "Husky"})
            if (Marked(cell)) marked.push_back(cell);
        EXPECT_EQ(marked, c.marked) << c.what;
        // Unlocked dogs are selected in the order of the cells, and the last one stays in the
        // variable: Beagle in the first case, Husky in the others, although it is only on offer.
        EXPECT_EQ(Variable("Dog"), c.marked.back()) << c.what;
    }
}

TEST_F(MarketTest, ASaveWithoutAnUnlockedDogFallsBackToTheDefault) {
    // The entry tells of an earlier launch, but no dog has its flag, so the default has to step
    // in.
    Save().Save(SaveKeys::Dog, true);
    Open();
    EXPECT_EQ(TimesLogged("Could not found"), 1);
    EXPECT_EQ(Save().Load(SaveKeys::IsUnlocked("dog-sheepdog")), true);
    EXPECT_THAT(Dogs(), ElementsAre("sheepdog"));
    EXPECT_THAT(DogItems(), IsEmpty());  // rebuilt from the flags before the default was unlocked
    EXPECT_TRUE(Marked("Sheepdog"));
}

TEST_F(MarketTest, TheSavedOutfitIsPutOnAndOneThatIsNoMoreGivesWayToTheDefault) {
    struct Case {
        const char* saved;  // "SelectedCharacter"
        const char* outfit;
        const char* marked;
        const char* logged;
    };
    const Case cases[] = {
        {"outfit-cowboy", "runner-cowboy", "Cowboy", "Selected : outfit-cowboy selected icon : Selected"},
        {"outfit-gone", "runner-dog", "Classic", "Could not found"},
    };
    for (const Case& c : cases) {
        Forget();
        Save().Save(SaveKeys::SelectedCharacter, c.saved);
        // The cowboy is unlocked in both cases, so the second one shows that a missing outfit
        // gives way to the default and not to another that the player has. The default's name also
        // replaces the old one in the save.
        Unlock("outfit-cowboy", true);
        Open();
        EXPECT_EQ(Outfit(), c.outfit) << c.saved;
        EXPECT_EQ(Variable("Outfit"), c.marked) << c.saved;
        EXPECT_TRUE(Marked(c.marked)) << c.saved;
        EXPECT_EQ(TimesLogged(c.logged), 1) << c.saved;
        EXPECT_EQ(Save().Load(SaveKeys::SelectedCharacter),
                  c.saved == std::string("outfit-gone") ? "outfit-classic" : c.saved);
    }
}

// --- Choosing an outfit

TEST_F(MarketTest, ClickingAnOutfitPutsItOnUnlessItIsChosenAlreadyOrOnOffer) {
    struct Case {
        const char* cell;
        const char* state;   // after the click
        const char* outfit;  // on the runner
        const char* marked;
        const char* what;
    };
    const Case cases[] = {
        {"Cowboy", "Dressing", "runner-cowboy", "Cowboy", "one that the player has"},
        {"Classic", "Shown", "runner-dog", "Classic", "the one chosen already"},
        {"Sailor", "Video", "runner-dog", "Classic", "one on offer wants a video"},
    };
    for (const Case& c : cases) {
        Forget();
        Unlock("outfit-cowboy", true);
        Unlock("outfit-sailor");
        Open();
        // Counted after the set-up, which saves entries of its own, so the difference is what the
        // click wrote: one entry when an outfit is put on, otherwise none.
        const int savesBefore = static_cast<int>(Entries(EntryKind::Save).size());
        // The sailor outfit is on offer, so its cell's own button is off and Video is clicked
        // instead. CheckIfRVWatched then sends WantsVideo, and the machine leaves Choosing without
        // SelectItem dressing the runner.
        Click(c.cell, std::string(c.cell) == "Sailor" ? "Video" : "");
        EXPECT_EQ(State(), c.state) << c.what;
        EXPECT_EQ(Outfit(), c.outfit) << c.what;
        EXPECT_EQ(Variable("Outfit"), c.marked) << c.what;
        // Checking all three cells shows that the mark moves: the new cell gets it and the earlier
        // one loses it.
        for (const char* cell : {"Classic", "Sailor", "Cowboy"})
            EXPECT_EQ(Marked(cell), std::string(cell) == c.marked) << cell << ": " << c.what;
        const bool dressed = std::string(c.state) == "Dressing";
        EXPECT_EQ(static_cast<int>(Entries(EntryKind::Save).size()), savesBefore + (dressed ? 1 : 0))
            << c.what;
        if (dressed) {
            EXPECT_EQ(Save().Load(SaveKeys::SelectedCharacter), "outfit-cowboy");
        }
    }
}

// Before any outfit has been chosen on this screen there is no earlier cell to clear.
TEST_F(MarketTest, TheFirstChoiceNeedsNoEarlierOne) {
    Unlock("outfit-cowboy", true);
    Open();
    // The set-up has already put Classic into the variable, so it is emptied by hand.
    Flow().Local<Ref<SceneObject>>("Outfit").Set(nullptr);
    Click("Cowboy");
    EXPECT_EQ(State(), "Dressing");
    EXPECT_EQ(Outfit(), "runner-cowboy");
    EXPECT_TRUE(Marked("Cowboy"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// --- Buying

TEST_F(MarketTest, CoinsBuyAnItemOnOfferWhenThereAreEnough) {
    struct Case {
        const char* cell;
        int coins;
        bool offered;  // else locked
        bool bought;
        int left;
        const char* what;
    };
    const Case cases[] = {
        {"Beagle", 400, true, true, 0, "exactly its price"},
        {"Beagle", 399, true, false, 399, "one coin short"},
        {"Beagle", 5000, false, false, 5000, "a locked dog, whose button is off"},
        {"Sheepdog", 5000, true, false, 5000, "a dog that the player has, whose button is hidden"},
        {"Sailor", 1000, true, true, 700, "an outfit"},
    };
    for (const Case& c : cases) {
        Forget();
        Save().Save(SaveKeys::Coin, c.coins);
        if (c.offered) {
            Unlock("dog-beagle");
            Unlock("outfit-sailor");
        }
        Open();
        // The Sheepdog's coin button is hidden and cannot be clicked, so the cell is called
        // directly, and the purchase has to be refused without the button's help.
        if (Shown(Text(c.cell, "/Coins"))) {
            Click(c.cell, "Coins");
        } else {
            Find<UIItem>(c.cell).UnlockWithCoin();
        }
        EXPECT_EQ(State(), c.bought ? "Owned" : "Shown") << c.what;
        EXPECT_EQ(Save().Load(SaveKeys::Coin), c.left) << c.what;
        // Only a purchase writes the counter in this scene: it still reads 0 with 399 coins in the
        // save, but 700 once 300 of 1000 are spent.
        EXPECT_EQ(Find<TextLabel>("Coins/Amount").text, c.bought ? Text(c.left) : "0") << c.what;
        // In the Sheepdog case this is the beagle's item, which a refused purchase must leave
        // alone as well.
        const std::string item = std::string(c.cell) == "Sailor" ? "outfit-sailor" : "dog-beagle";
        EXPECT_EQ(Save().Load(SaveKeys::RV(item)), c.bought) << c.what;
        EXPECT_EQ(Shown(Text(c.cell, "/Owned")), c.bought || std::string(c.cell) == "Sheepdog") << c.what;
        const bool dog = item == "dog-beagle" && c.bought;
        // As on any first launch, the lists start with the sheepdog alone and with dog-husky. A
        // bought dog goes to the end of both, while a bought outfit changes neither.
        EXPECT_EQ(Dogs().size(), dog ? 2u : 1u) << c.what;
        EXPECT_EQ(DogItems().back(), dog ? "dog-beagle" : "dog-husky") << c.what;
        if (c.bought) {
            EXPECT_THAT(Entries(EntryKind::Analytics), testing::Contains(testing::HasSubstr(item))) << c.what;
        }
    }
}

// A purchase that stops between the payment and the unlock, here at a coin counter that is gone, keeps both
// the coins and the item as they were, in the game and in the file.
TEST_F(MarketTest, APurchaseThatStopsHalfWayCostsNothing) {
    Save().Save(SaveKeys::Coin, 400);
    Unlock("dog-beagle");
    Open();
    // CheckAffordable gets this label through CoinTexts, so without it the action fails part of
    // the way through. The frame that follows lets the label go before the click.
    Find<TextLabel>("Coins/Amount").Destroy();
    RunFrames(1);
    Click("Beagle", "Coins");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("TextLabel")));
    EXPECT_EQ(Save().Load(SaveKeys::Coin), 400);
    EXPECT_FALSE(Save().Load(SaveKeys::RV("dog-beagle")));
    // A second store on the same file reads what was really written, so a payment taken back only
    // in memory would show up here.
    platform::FileStore onDisk(saveFolder / "Save.db");
    EXPECT_EQ(onDisk.Load(SaveKeys::Coin), 400);
    EXPECT_FALSE(onDisk.Load(SaveKeys::RV("dog-beagle")));
}

// On a full disk the purchase is made for this run, and the one error says that it will be lost; the file
// keeps the coins and the lock together, as the next launch finds them.
TEST_F(MarketTest, APurchaseOnAFullDiskLastsForThisRunAndTheFileKeepsCoinsAndItemTogether) {
    Save().Save(SaveKeys::Coin, 1000);
    Unlock("dog-beagle");
    Unlock("outfit-sailor");
    Open();
    {
        // The disk is full while this object lives, which covers both purchases but not the checks
        // after the block.
        FullDisk full;
        Click("Beagle", "Coins");
        ASSERT_EQ(State(), "Owned");
        // Owned does not react to Coins, so the machine has to be back in Shown before the second
        // purchase.
        Flow().SendEvent("Back");
        RunFrames(1);
        Click("Sailor", "Coins");
        EXPECT_EQ(State(), "Owned");
    }
    // 1000 less 400 for the beagle and 300 for the outfit. Although two purchases miss the file,
    // only one error is expected.
    EXPECT_EQ(Save().Load(SaveKeys::Coin), 300);
    EXPECT_TRUE(Save().Load(SaveKeys::RV("dog-beagle")));
    EXPECT_TRUE(Save().Load(SaveKeys::RV("outfit-sailor")));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("new progress is lost when the game ends")));

    // Begins again from the file, which has neither the payments nor the items, so no coins are
    // lost without something to show for them.
    NewWorld();
    EXPECT_EQ(Save().Load(SaveKeys::Coin), 1000);
    EXPECT_FALSE(Save().Load(SaveKeys::RV("dog-beagle")));
    EXPECT_FALSE(Save().Load(SaveKeys::RV("outfit-sailor")));
}

TEST_F(MarketTest, UnlockingACellOffersItsItem) {
    AddLists();
    LoadFlow(R"(    states:
      Unlocking:
        do: [UnlockItem: {ItemToUnlock: Beagle}]
)",
             kCells);
    // This flow has no set-up action, so the cell is initialized by hand before the frame in which
    // UnlockItem runs.
    Find<UIItem>("Beagle").Initialize({}, {}, {}, Flow());
    RunFrames(1);
    EXPECT_EQ(Save().Load(SaveKeys::IsUnlocked("dog-beagle")), true);
    EXPECT_TRUE(Shown("Beagle/Icon"));
    EXPECT_TRUE(Find<Button>("Beagle/Coins").interactable);
    EXPECT_EQ(Find<TextLabel>("Beagle/Price").text, "400");
}

// --- The pager

class PagerTest : public WorldTest {
protected:
    // Three pages of 1000, on a pager that lies across the middle of the screen.
    void SetUp() override {
        // The pages fill the strip and the strip fills the pager, so each is 1000 wide. The strip
        // shows A at x = 0, B at -1000 and C at -2000.
        LoadScene(R"(
- name: Screen
  Canvas: {}
  children:
    - name: Pager
      Rectangle: {size: [1000, 400]}
      UIPageView: {pages: [Strip/A, Strip/B, Strip/C], pageParent: Strip}
      children:
        - name: Strip
          Rectangle: {anchor: Fill}
          children: [{name: A, Rectangle: {anchor: Fill}}, {name: B, Rectangle: {anchor: Fill}}, {name: C, Rectangle: {anchor: Fill}}]
)");
        RunFrames(1);
    }
    float StripX() { return Find<Rectangle>("Strip").AnchoredPosition().x; }
    // Drags by `by` pixels, and reports where the strip was before the release.
    float Drag(float by) {
        // The way is split into ten moves with a frame for each, so the strip follows step by
        // step. Its position is read before the release, because the release starts the snap.
        const Vec2 from{270, 480};
        Pointer().Press(from);
        RunFrames(1);
        for (int step = 1; step <= 10; ++step) {
            Pointer().MoveTo(from + Vec2{by * static_cast<float>(step) / 10, 0});
            RunFrames(1);
        }
        const float held = StripX();
        Pointer().Release();
        RunFrames(1);
        return held;
    }
};

TEST_F(PagerTest, ThePagesStandSideBySide) {
    for (const auto& [page, x] : {std::pair("A", 0.0f), std::pair("B", 1000.0f), std::pair("C", 2000.0f)})
        EXPECT_FLOAT_EQ(Find<Rectangle>(page).AnchoredPosition().x, x) << page;
    EXPECT_EQ(TimesLogged("Width: 1000"), 1);
}

TEST_F(PagerTest, ADragMovesTheStripWithinItsRangeAndTheReleaseSnapsToAWholePage) {
    struct Case {
        float by;    // pixels
        float held;  // the strip's x before the release
        float rest;  // and after the snap
    };
    // The strip is held between -3000 and 1000, one page beyond either end. The snap then rounds
    // to whole pages, halves to the even one, and stays within -2 to 0: a drag of -4000 is held at
    // -3000, which is page -3, and rests at -2000.
    const Case cases[] = {
        {-1500, -1500, -2000},  // -1.5 goes to the even -2
        {-500, -500, 0},        // -0.5 to the even 0
        {-2500, -2500, -2000},  // -2.5 to -2
        {800, 800, 0},          // 0.8 rounds to 1, which is clamped to 0
        {-4000, -3000, -2000},  // held at the range
        {1500, 1000, 0},        // held at one page to the right
    };
    for (const Case& c : cases) {
        // The case before may have left the strip on another page.
        Find<Rectangle>("Strip").SetAnchoredPosition({});
        EXPECT_FLOAT_EQ(Drag(c.by), c.held) << c.by;
        RunSeconds(0.3);
        EXPECT_FLOAT_EQ(StripX(), c.rest) << c.by;
    }
}

TEST_F(PagerTest, ANewDragStopsTheSnap) {
    Drag(-800);
    RunSeconds(0.05);
    const float snapping = StripX();
    // The snap from -800 towards -1000 must be under way, or there would be nothing to stop.
    ASSERT_LT(snapping, -800);
    // A snap that went on would hold the strip near -1000.
    EXPECT_GT(Drag(600), snapping + 500);
    // If the second drag took hold at -900, it would end at -300, which rounds to page 0. The
    // check above asks for 500 of the 600 pixels, which leaves some slack.
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(StripX(), 0);
}

}  // namespace
}  // namespace game
