/*
 * Four state machine actions, each started by OnEnter. The check hides the offer and sends Skip;
 * the loader works across frames in a routine and ends with an event; the payout saves the new
 * coin total and leaves the amount paid in CollectedCoin; the success screen shows three times
 * that variable. Where both are bound to the same variable, the payout has to run first. The last
 * three use CurrentMission without testing it, so it has to be set before they are entered.
 */
#include "game/flow/bonus_level_flow.h"

#include "engine/camera/camera.h"
#include "engine/content/content.h"
#include "engine/content/field_table.h"
#include "engine/machine/state_machine.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "game/flow/ui_coin_collect.h"
#include "game/foundation/data_asset.h"
#include "game/foundation/mission_data.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/static_context.h"
#include "game/foundation/ui_manager.h"
#include "game/level/coins.h"

namespace game {
namespace {

// Game seconds: the new scene is held back for the first while the loading view plays, and announced after
// the second from the start of the load even if the loading animation has not said that it is finished.
constexpr float kLoadHold = 0.7f;
constexpr double kAnnouncedAfter = 2.2;

constexpr float kCoinsFlyAfter = 2.5f;  // seconds after the success screen opens
constexpr float kOfferTimer = 3;        // seconds; the offer shows at once all the same
// 64 bits wide, so that the product with a coin count does not overflow: 1,000,000,000 coins give
// 3,000,000,000, more than a 32-bit int holds.
constexpr int64_t kTriple = 3;

}  // namespace

// --- CheckBonusLevel

void CheckBonusLevel::OnEnter() {
    const int label = LevelLabel.Get();
    // Whether the level has a bonus level of its own makes no difference any more.
    if (PredefinedLevels) {
        for (const int level : PredefinedLevels->Data()) {
            if (level == label) break;
        }
    }
    for (const Ref<Button>& button : {NoThanksButton, PlayFreeButton, PlayWithRVButton}) {
        if (button) button->Object().SetActive(false);
    }
    const int interval = *StaticContext::BonusLevelInterval;
    // An interval of 0 would make the remainder undefined, so the label itself is logged then.
    // Level 7 with interval 3 logs 1. The interval decides nothing else here.
    Log("Check bonus level : ", label, " mod : ", interval == 0 ? label : label % interval);
    if (BonusLevelView) BonusLevelView->SetActive(false);

    // A variable that is set but holds no object falls through to this action's own machine. A
    // target that is given must carry a StateMachine, since the lookup is used untested.
    if (EventTarget.IsSet() && EventTarget.Get()) {
        EventTarget->Get<StateMachine>()->SendEvent(Skip);
    } else {
        Send(Skip);
    }
    // Needed after either branch: when Skip went to another machine, this is what ends the action
    // in its own.
    Finish();
}

// Skip is required because both branches send it; the view, the buttons and the target are tested
// before use.
void CheckBonusLevel::Describe(FieldTable& table) {
    table.Field("BonusLevelView", BonusLevelView);
    table.Field("LevelLabel", LevelLabel);
    table.Field("EventTarget", EventTarget);
    table.Required("Skip", Skip);
    table.Field("NoThanksButton", NoThanksButton);
    table.Field("PlayFreeButton", PlayFreeButton);
    table.Field("PlayWithRVButton", PlayWithRVButton);
    table.Field("BonusLevelMission", BonusLevelMission);
    table.Field("MissionList", MissionList);
    table.Field("CurrentMission", CurrentMission);
    table.Field("VideoPlayer", VideoPlayer);
    table.Field("PredefinedLevels", PredefinedLevels);
}

// --- LoadBonusLevelScene

LoadBonusLevelScene::LoadBonusLevelScene() = default;
// Defined here because the header only declares SceneLoad, and unique_ptr needs the complete type
// to delete it.
LoadBonusLevelScene::~LoadBonusLevelScene() = default;

// The loading view is left as it is: the machine shows it, if it wants it, before it comes here.
void LoadBonusLevelScene::OnEnter() {
    Log("SceneLoad Wanted");
    // Fetched before the routine starts, which searches below this view for its panel.
    loadingView = UIManager::Instance->GetView(View::Loading);

    // Counted before the load begins, so a load that is broken off still counts as a start.
    const int starts = SaturatingSum(SaveFile().Load(SaveKeys::TotalStart), 1);
    SaveFile().Save(SaveKeys::TotalStart, starts);
    TotalLevelStart.Set(starts);

    StartRoutine(Loading());
}

Routine LoadBonusLevelScene::Loading() {
    // The hold below counts game seconds; at a time scale of 0 it would never run down.
    Time().SetScale(1);
    const double started = Time().Now();
    Content& content = Use<Content>();
    asyncOperation = content.StartLoading(content.SceneAt(CurrentMission.Get()->SceneIndex));
    // Cleared before the first wait, so that the scene cannot take over ahead of the hold.
    asyncOperation->allowSceneActivation = false;
    co_await NextFrame();

    float hold = kLoadHold;
    // Time is taken off before waiting, so the last pass costs no extra frame: with frames of 0.3
    // s the hold goes 0.4, 0.1, -0.2, and waits twice.
    while (hold > 0) {
        hold -= Time().FrameTime();
        if (hold > 0) co_await NextFrame();
    }

    asyncOperation->allowSceneActivation = true;
    const Ref<LoadingPanel> loadingPanel = loadingView->Object().GetBelow<LoadingPanel>(Search::All);
    while (!asyncOperation->IsDone()) {
        Log("Progress : ", asyncOperation->Progress());
        co_await NextFrame();
    }
    Log("Async ended");
    co_await NextFrame();
    // Asked for only once the load is done and a frame has passed, so that the camera that is main
    // by then gets the UI camera on its stack.
    Camera::Main()->stack.push_back(UICamera);

    while (!loadingPanel->IsFinished && Time().Now() - started <= kAnnouncedAfter) co_await NextFrame();
    co_await NextFrame();
    // Set here too because the wait may have ended on the time limit, with the flag still false.
    loadingPanel->IsFinished = true;
    Send(SceneLoadedEvent);
}

void LoadBonusLevelScene::Describe(FieldTable& table) {
    table.Required("SceneLoadedEvent", SceneLoadedEvent);
    table.Required("UICamera", UICamera);
    table.Field("TotalLevelStart", TotalLevelStart);
    table.Field("CurrentMission", CurrentMission);
}

// --- BonusLevelCollectCoins

void BonusLevelCollectCoins::OnEnter() {
    const int old = SaveFile().Load(SaveKeys::Coin);
    int reward = CurrentMission.Get()->IngameCoin;
    // Without a coin manager only the mission's coins are paid. With 100 saved, 50 from the
    // mission and 20 picked up, the reward is 70 and the total 170; CollectedCoin gets the 70, the
    // labels the 170.
    if (CoinManager::Instance) reward = SaturatingSum(reward, CoinManager::Instance->CoinsCollected());
    const int total = SaturatingSum(old, reward);
    Log("Coins paid for the level: ", reward);
    // Stored before anything is displayed. Nothing here remembers an earlier payout, so entering
    // again pays again.
    SaveFile().Save(SaveKeys::Coin, total);
    UCoinCollect->Set(old, total);
    CollectedCoin.Set(reward);
    Log("Coin collected: ", reward);
    for (const Ref<TextLabel>& text : CoinTexts.Get()) {
        if (text) text->text = Text(total);
    }
    Finish();
}

void BonusLevelCollectCoins::Describe(FieldTable& table) {
    table.Field("CoinTexts", CoinTexts);
    table.Required("UCoinCollect", UCoinCollect);
    table.Field("CollectedCoin", CollectedCoin);
    table.Field("CurrentMission", CurrentMission);
}

// --- BonusLevelSuccessViewController

void BonusLevelSuccessViewController::OnEnter() {
    DefaultCollect->PlayAnimation(kCoinsFlyAfter);
    timer = kOfferTimer;
    buttonActivated = false;
    tripleCollected = false;
    MissionLabel->text = CurrentMission.Get()->SceneInfo;
    // Stays attached after Finish below, until OnLeave removes it with the same object and method.
    NextX3Button->Get<Button>()->onClick.Add(this, &BonusLevelSuccessViewController::OnX3);
    NextX3Button->SetActive(true);
    NoThanksButton->SetActive(true);
    if (LevelCompleteText) LevelCompleteText->SetActive(false);
    if (Progressor) Progressor->SetActive(false);
    // The sum with 0 is there only to saturate the product: 70 coins show as +210.
    ButtonCoinLabel->text = Text("+", SaturatingSum(0, kTriple * CollectedCoin.Get()));
    Finish();
}

// Records the press and disables the button against a second one; no coins are paid here.
void BonusLevelSuccessViewController::OnX3() {
    tripleCollected = true;
    NextX3Button->Get<Button>()->SetInteractable(false);
}

// The screen may already be gone, when the game ends while it shows.
void BonusLevelSuccessViewController::OnLeave() {
    if (NextX3Button) {
        if (const Ref<Button> button = NextX3Button->Get<Button>())
            button->onClick.Remove(this, &BonusLevelSuccessViewController::OnX3);
    }
    // With this setting on, leaving restarts the ad clock whether or not the triple button was
    // pressed. It is wall time, which the game's time scale does not touch.
    if (*StaticContext::BonusLevelWithRV) StaticContext::LatestAdTime() = Time().WallNow();
}

void BonusLevelSuccessViewController::Describe(FieldTable& table) {
    table.Required("NextX3Button", NextX3Button);
    table.Required("NoThanksButton", NoThanksButton);
    table.Required("DefaultCollect", DefaultCollect);
    table.Required("ButtonCoinLabel", ButtonCoinLabel);
    table.Required("MissionLabel", MissionLabel);
    table.Field("CollectedCoin", CollectedCoin);
    table.Field("CurrentMission", CurrentMission);
    table.Field("LevelCompleteText", LevelCompleteText);
    table.Field("Progressor", Progressor);
    table.State("tripleCollected", tripleCollected);
}

}  // namespace game
