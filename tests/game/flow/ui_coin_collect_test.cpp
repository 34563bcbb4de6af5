/*
 * Runs the coin reward of the counter in a test world and checks what it shows from frame to
 * frame. A test loads the scene with LoadCounter, hands the reward a balance and a total with Set,
 * starts the flight with PlayAnimation and then lets frames pass. Coins in flight are the reward's
 * children named "FlyingCoin", so launches and arrivals are read from how their number and the
 * reward's Current() change.
 */
#include "game/flow/ui_coin_collect.h"

#include <set>

#include "engine/animation/animator.h"
#include "engine/content/field_table.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text_label.h"
#include "support/world_test.h"

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;

// Notes where the flying coins below the cell are at the end of each frame, after the tweens have moved them.
struct CoinSpy final : Component {
    Ref<SceneObject> cell;
    // Keeps its value once the coin is gone, so a test can still read where the flight ended.
    Vec2 last;

    void OnLateFrame() override {
        for (size_t i = 0; i < cell->ChildCount(); ++i) {
            if (cell->Child(i).Name() == "FlyingCoin")
                last = cell->Child(i).Get<Rectangle>()->ScreenPosition();
        }
    }
};

// The game's own counter and reward, on a canvas, with quick flights.
class CoinCollectTest : public WorldTest {
protected:
    // `delay` sets the component's own field, which stays 0 in these tests; the wait that a test
    // wants is handed to PlayAnimation instead.
    void LoadCounter(int coinCount, float delay = 0) {
        LoadScene(Text(R"(
- name: Screen
  Canvas: {}
  children:
    - {use: coin-counter, name: Coins, amount: 0}
    - use: coin-reward
      name: Reward
      counter: Coins
      at: [0, -200, 0]
      UICoinCollect: {coinCount: )",
                       coinCount, ", delay: ", delay, R"(, firstDuration: 0.2, secondDuration: 0.3}
)"));
        reward = Find<UICoinCollect>("Reward");
        RunFrames(1);
    }

    std::string Counter() { return Find<TextLabel>("Coins/Amount").text; }
    std::string Collected() { return Find<TextLabel>("Reward/Collected").text; }
    std::vector<Ref<SceneObject>> Flying() {
        std::vector<Ref<SceneObject>> coins;
        for (const Ref<SceneObject>& child : Find("Reward").Children()) {
            if (child->Name() == "FlyingCoin") coins.push_back(child);
        }
        return coins;
    }
    // The field table gives the number as a double; std::get throws if the field holds another
    // type.
    float VibrationTimer() {
        return static_cast<float>(std::get<double>(*FieldTable(*reward).Show("vibrationTimer")));
    }

    Ref<UICoinCollect> reward;
};

// Without a third argument the label shows total minus current, 150 - 100 = +50. A third argument
// of 20 replaces that text only: the counter still runs from 100 to 150.
TEST_F(CoinCollectTest, SetShowsTheBalanceAndTheCollectedAmountOrElseTheDifference) {
    LoadCounter(10);
    reward->Set(100, 150);
    EXPECT_EQ(Counter(), "100");
    EXPECT_EQ(Collected(), "+50");
    reward->Set(100, 150, 20);
    EXPECT_EQ(Collected(), "+20");

    reward->PlayAnimation(0);
    EXPECT_EQ(TimesLogged("current : 100 total : 150"), 1);
    RunSeconds(4);
    EXPECT_EQ(Counter(), "150") << "the count still goes to the total";
}

TEST_F(CoinCollectTest, AtMostCoinCountCoinsFlyEachAddingItsShareAndTheCounterEndsAtTheTotal) {
    struct Case {
        int coinCount;
        int current, total;
        int coins;
        float share;  // that each coin adds
    };
    // As many coins fly as the smaller of coinCount and the difference, each carrying difference /
    // coins: 50 over 20 coins is 2.5, a difference of 7 sends only 7 coins with 1 each, and 10
    // over 3 coins is 3.33. Without a difference no coin flies, yet the big coin still pops.
    const Case cases[] = {
        {20, 100, 150, 20, 2.5f},
        {20, 100, 107, 7, 1},
        {20, 100, 100, 0, 0},
        {3, 0, 10, 3, 10 / 3.0f},
    };
    for (const Case& c : cases) {
        NewWorld();
        LoadCounter(c.coinCount);
        reward->Set(c.current, c.total);
        reward->PlayAnimation(0.5f);

        RunSeconds(0.45);
        EXPECT_TRUE(Flying().empty()) << "in the delay";
        EXPECT_EQ(Find("Reward/BigCoin").LocalScale(), kOne);
        RunFrames(6);
        EXPECT_GT(Find("Reward/BigCoin").LocalScale().x, 1) << "it pops";

        // One coin a frame sets off; each arrival adds its share, and the counter bounces.
        int launched = static_cast<int>(Flying().size()), arrivals = 0;
        float highest = reward->Current();
        bool bounced = false;
        for (int frame = 0; frame < 60; ++frame) {
            // A launch shows as a growing number of coins, so a coin landing in the same frame
            // would hide it. The count is right only if the first arrival comes after the last
            // launch.
            const size_t before = Flying().size();
            const float shown = reward->Current();
            RunFrames(1);
            const size_t after = Flying().size();
            highest = std::max(highest, reward->Current());
            bounced = bounced || Find<Animator>("Coins/Icon").StateName() == "Bounce";
            // A change of the value counts as one arrival; two coins landing in one frame would
            // fail the check of the share.
            if (reward->Current() != shown) {
                ++arrivals;
                EXPECT_NEAR(reward->Current() - shown, c.share, 1e-4f) << c.total - c.current << " coins";
            }
            if (after > before) launched += static_cast<int>(after - before);
        }
        EXPECT_EQ(launched, c.coins) << c.total - c.current << " added by " << c.coinCount;
        EXPECT_EQ(arrivals, c.coins);
        EXPECT_TRUE(Flying().empty());
        EXPECT_EQ(bounced, c.coins > 0);
        EXPECT_LE(highest, static_cast<float>(c.total));
        EXPECT_EQ(Counter(), Text(RoundToInt(reward->Current())));

        // Shares such as 10 / 3 need not add up to the total exactly in floats, so the exact
        // comparison waits until the count has settled.
        RunSeconds(3);
        EXPECT_EQ(Counter(), Text(c.total));
        EXPECT_EQ(reward->Current(), static_cast<float>(c.total));
    }
}

TEST_F(CoinCollectTest, ACoinFliesOutOfTheCellAndEndsOnTheCountersIcon) {
    Register<CoinSpy>();
    LoadCounter(1);
    SceneObject::Create("Spy").Add<CoinSpy>().cell = Find("Reward");
    reward->Set(0, 1);
    reward->PlayAnimation(0);
    // The coin has to appear first: before the launch the list is empty too, and the second wait
    // would end at once.
    ASSERT_TRUE(RunUntil([this] { return !Flying().empty(); }, 1));
    ASSERT_TRUE(RunUntil([this] { return Flying().empty(); }, 2));

    const Vec2 icon = Find<Rectangle>("Coins/Icon").ScreenPosition();
    const Vec2 last = Find<CoinSpy>("Spy").last;
    EXPECT_LT(Length(last - icon), 1)
        << last.x << ", " << last.y << " is not on the icon at " << icon.x << ", " << icon.y;
    EXPECT_EQ(Counter(), "1");
}

TEST_F(CoinCollectTest, DisablingTheCounterStopsTheStreamButCoinsOnTheirWayStillCount) {
    LoadCounter(10);
    reward->Set(100, 200);
    reward->PlayAnimation(0);
    RunFrames(4);
    reward->SetEnabled(false);
    const size_t flying = Flying().size();
    EXPECT_GT(flying, 0u);
    EXPECT_LT(flying, 10u);

    RunSeconds(5);
    EXPECT_TRUE(Flying().empty());
    // A gap of 100 over ten coins makes 10 a coin, so with three coins on their way when the
    // reward is disabled the value would end at 130 and not at 200.
    EXPECT_EQ(reward->Current(), 100 + 10.0f * static_cast<float>(flying));
    EXPECT_EQ(Counter(), Text(100 + 10 * flying)) << "it stays where it was";
}

TEST_F(CoinCollectTest, CoinsThatArriveWithinATenthOfASecondPulseOnce) {
    LoadCounter(12);
    reward->Set(0, 12);
    reward->PlayAnimation(0);
    // Each coin flies as long as the one before: they arrive a frame apart, over a fifth of a second.
    std::set<float> pulses;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        // The set drops repeated values, and the timer changes only when a pulse is given, so its
        // size is the number of pulses: twelve arrivals make two.
        if (VibrationTimer() > 0) pulses.insert(VibrationTimer());
    }
    ASSERT_EQ(pulses.size(), 2u);
    EXPECT_GT(*pulses.rbegin() - *pulses.begin(), 0.1f);
    EXPECT_EQ(Counter(), "12");
}

}  // namespace
}  // namespace game
