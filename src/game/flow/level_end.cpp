/*
 * Pays for a finished level, runs the screens after success and failure, and offers to triple the
 * coins. CollectCoins pays first: it saves the new total and leaves the amount paid in
 * CollectedCoin. LevelSuccessView labels its delayed offer from that amount and notes whether it
 * was pressed; CollectTripleCoin then adds twice the amount to the saved total if the video paid
 * out. FailView stands apart and picks its buttons from the failures in a row, the checkpoint and
 * whether a rewarded video is available.
 */
#include "game/flow/level_end.h"

#include "engine/animation/animator.h"
#include "engine/content/field_table.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "game/flow/ui_coin_collect.h"
#include "game/foundation/data_asset.h"
#include "game/foundation/progressor.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/static_context.h"
#include "game/level/coins.h"
#include "platform/analytics.h"

namespace game {
namespace {

constexpr int kDefaultReward = 750;  // coins, for a level that the table leaves out

constexpr float kCoinsFlyAfter = 2.5f;  // seconds after the success screen opens
constexpr float kTripleOfferAfter = 3;  // seconds after the success screen opens
constexpr float kTripleCoinsShown = 2;  // seconds for which the tripled coins fly before the screen goes on
constexpr int64_t kTriple = 3;

// Every payout shows the new total wherever the coins are counted.
void ShowTotal(const CoinTextList& texts, int total) {
    for (const Ref<TextLabel>& text : texts.Get()) {
        if (text) text->text = Text(total);
    }
}

// The level's reward three times, as the offer shows it.
int Tripled(int reward) {
    // The 64-bit factor makes the whole product 64-bit, so three times 1,000,000,000 does not
    // overflow before it reaches SaturatingSum.
    return SaturatingSum(0, kTriple * reward);
}

// The object must carry an animator, since the result is used without a test; a caller that cannot
// be sure checks first, as LevelSuccessView::OnLeave does.
void FireTrigger(const SceneObject& object, const char* trigger) {
    object.Get<Animator>()->SetTrigger(trigger);
}

}  // namespace

// --- CollectCoins

void CollectCoins::OnEnter() {
    const int current = SaveFile().Load(SaveKeys::Coin);
    // The table is keyed one above the label: label 4 looks up key 5.
    const int* tableReward = LevelCoinTable->Data().Find(SaturatingSum(SceneLabel.Get(), 1));
    int reward = tableReward ? *tableReward : kDefaultReward;
    int total = SaturatingSum(current, reward);
    // With 1000 saved, a reward of 750 and 40 coins picked up, total becomes 1790 and reward 790.
    // Both must grow, because the tripling later starts from reward.
    if (CoinManager::Instance) {
        const int picked = CoinManager::Instance->CoinsCollected();
        total = SaturatingSum(total, picked);
        reward = SaturatingSum(reward, picked);
        Log("Coin collected: ", picked);
    }

    Log("Coins paid for the level: ", reward);
    SaveFile().Save(SaveKeys::Coin, total);
    UCoinCollect->Set(current, total);
    CollectedCoin.Set(reward);
    ShowTotal(CoinTexts, total);
    Finish();
}

void CollectCoins::Describe(FieldTable& table) {
    table.Field("SceneLabel", SceneLabel);
    table.Field("CoinTexts", CoinTexts);
    table.Required("LevelCoinTable", LevelCoinTable);
    table.Required("UCoinCollect", UCoinCollect);
    table.Field("CollectedCoin", CollectedCoin);
}

// --- LevelSuccessView

void LevelSuccessView::OnEnter() {
    // The coins start to fly at 2.5 s and the offer appears once 3 s have passed, so the plain
    // payout is seen first.
    DefaultCollect->PlayAnimation(kCoinsFlyAfter);
    timer = kTripleOfferAfter;
    buttonActivated = false;
    tripleCollected = false;
    NextX3Button->Get<Button>()->onClick.Add(this, &LevelSuccessView::OnX3);
    NextX3Button->SetActive(false);
    NoThanksButton->SetActive(true);
    FireTrigger(LevelProgressor->Object(), ActivateProgressAnimation.Get() ? "Play" : "Hide");
}

void LevelSuccessView::OnFrame() {
    timer -= Time().FrameTime();
    // The exchange is reached only once the timer is below zero; it returns the old false the
    // first time and true afterwards, so the block runs once per entry.
    if (timer < 0 && !std::exchange(buttonActivated, true)) {
        NextX3Button->SetActive(true);
        ButtonCoinLabel->text = Text("+", Tripled(CollectedCoin.Get()));
    }
}

// Pays nothing itself. The mark tells OnLeave to leave the level-complete text on show for
// CollectTripleCoin to hide.
void LevelSuccessView::OnX3() {
    tripleCollected = true;
    NextX3Button->Get<Button>()->SetInteractable(false);
}

// The screen may already be gone, when the game ends while it shows.
void LevelSuccessView::OnLeave() {
    if (NextX3Button) {
        if (const Ref<Button> button = NextX3Button->Get<Button>())
            button->onClick.Remove(this, &LevelSuccessView::OnX3);
    }
    // The tripled payout hides the text itself, once its coins have flown. A game that closes on this screen
    // may have taken the text's animator away first.
    if (!tripleCollected && LevelCompleteText && LevelCompleteText->Get<Animator>()) {
        FireTrigger(*LevelCompleteText, "Hide");
    }
}

void LevelSuccessView::Describe(FieldTable& table) {
    table.Field("LevelLabel", LevelLabel);
    table.Required("NextX3Button", NextX3Button);
    table.Required("NoThanksButton", NoThanksButton);
    table.Required("DefaultCollect", DefaultCollect);
    table.Field("X3Collect", X3Collect);
    table.Required("ButtonCoinLabel", ButtonCoinLabel);
    table.Field("CollectedCoin", CollectedCoin);
    table.Field("NextEvent", NextEvent);
    table.Field("CollectCoinEvent", CollectCoinEvent);
    table.Required("LevelCompleteText", LevelCompleteText);
    table.Field("ActivateProgressAnimation", ActivateProgressAnimation);
    table.Required("LevelProgressor", LevelProgressor);
    table.Field("CoinTexts", CoinTexts);
    table.State("timer", timer);
    table.State("tripleCollected", tripleCollected);
}

// --- CollectTripleCoin

void CollectTripleCoin::OnEnter() {
    // Without the payout no coins are added, but the text must still be hidden here, as
    // LevelSuccessView left it showing after the press.
    if (!RVSuccess.Get()) {
        HideLevelCompleteText();
        return Finish();
    }

    // Collectx3: the reward was paid once already.
    const int current = SaveFile().Load(SaveKeys::Coin);
    // With 790 paid and 1790 saved, another 1580 makes 3370, which is the 1000 from before the
    // level plus 2370. The 64-bit factor keeps the doubling from overflowing.
    const int total = SaturatingSum(current, int64_t{2} * CollectedCoin.Get());
    SaveFile().Save(SaveKeys::Coin, total);
    NoThanksButton->SetActive(false);
    ShowTotal(CoinTexts, total);
    // The last argument is the full tripled amount, 2370 in that example, though the total rises
    // by only 1580 here.
    X3Collect->Set(current, total, Tripled(CollectedCoin.Get()));
    X3Collect->PlayAnimation(0);
    // Finishing is left to the routine, so the action lasts while the coins fly.
    StartRoutine(FinishAfterCoins());
}

Routine CollectTripleCoin::FinishAfterCoins() {
    co_await Seconds(kTripleCoinsShown);
    HideLevelCompleteText();
    Finish();
}

void CollectTripleCoin::HideLevelCompleteText() {
    // A bonus level never touches the text, which Describe therefore leaves optional; on other
    // levels it must be set.
    if (!BonusLevel) FireTrigger(*LevelCompleteText, "Hide");
}

void CollectTripleCoin::Describe(FieldTable& table) {
    table.Field("CollectedCoin", CollectedCoin);
    table.Field("NextX3Button", NextX3Button);
    table.Required("NoThanksButton", NoThanksButton);
    table.Field("CoinTexts", CoinTexts);
    table.Required("X3Collect", X3Collect);
    table.Field("LevelCompleteText", LevelCompleteText);
    table.Field("RVSuccess", RVSuccess);
    table.Field("BonusLevel", BonusLevel);
}

// --- FailView

void FailView::OnEnter() {
    // Fails in a row
    const int level = LevelLabel.Get();
    // The first failure on a new level gives 0, the second in a row 1, the third 2. A failure
    // during a mission sets it back to 0.
    sameLevelCount = level != oldLevel || PlayingMission.Get() ? 0 : sameLevelCount + 1;
    oldLevel = level;
    Log("Same level count : ", sameLevelCount);

    RestartButton->onClick.Add(this, &FailView::OnRestart);
    LoseItButton->onClick.Add(this, &FailView::OnRestart);
    ReviveButton->onClick.Add(this, &FailView::OnRevive);
    ReviveButton->SetInteractable(true);

    // The buttons
    bool restart = false, skip = false, revive = false, loseIt = true;
    // Skip is offered at a count of exactly 1, the second failure in a row, and goes before revive
    // even if there is a checkpoint. From the third on, revive can show again.
    if (sameLevelCount == 1 && StaticContext::IsRVAvailable()) {
        skip = true;
    } else if (CheckPoint.Get() && StaticContext::IsRVAvailable()) {
        revive = true;
    } else {
        // With no video or nothing to revive from, restart stands alone; the lose button shows
        // only beside skip or revive.
        restart = true;
        loseIt = false;
    }
    RestartButton->Object().SetActive(restart);
    SkipButton->Object().SetActive(skip);
    ReviveButton->Object().SetActive(revive);
    LoseItButton->Object().SetActive(loseIt);
}

// Only logs the choice. The level goes out one above the variable, so 4 is logged as 5.
void FailView::OnRevive() {
    Use<platform::AppEvents>().LogEvent("ReviveWithCheckpoint", {{"level", LevelLabel.Get() + 1},
                                                                 {"scene_index", LevelSceneIndex.Get()},
                                                                 {"checkpoint", LastWaypointIndex.Get()}});
}

void FailView::OnLeave() {
    if (RestartButton) RestartButton->onClick.Remove(this, &FailView::OnRestart);
    if (LoseItButton) LoseItButton->onClick.Remove(this, &FailView::OnRestart);
    if (ReviveButton) ReviveButton->onClick.Remove(this, &FailView::OnRevive);
}

void FailView::Describe(FieldTable& table) {
    table.Required("RestartButton", RestartButton);
    table.Required("ReviveButton", ReviveButton);
    table.Required("LoseItButton", LoseItButton);
    table.Required("SkipButton", SkipButton);
    table.Field("CheckPoint", CheckPoint);
    table.Field("RVAdAvailable", RVAdAvailable);
    table.Field("LevelLabel", LevelLabel);
    table.Field("LevelSceneIndex", LevelSceneIndex);
    table.Field("LastWaypointIndex", LastWaypointIndex);
    table.Field("PlayingMission", PlayingMission);
    table.Field("RestartEvent", RestartEvent);
    // The count builds up over several entries, so neither OnEnter nor OnLeave clears these two
    // fields outright.
    table.State("sameLevelCount", sameLevelCount);
    table.State("oldLevel", oldLevel);
}

}  // namespace game
