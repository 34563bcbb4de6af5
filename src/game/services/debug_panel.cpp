/*
 * Two tools for testers: one counts taps until a hidden button appears, the other copies typed
 * numbers into the save file and the machine's variables. They share no state with each other. The
 * first works on single clicks, the second polls its text fields in every frame.
 */
#include "game/services/debug_panel.h"

#include "engine/content/content.h"
#include "engine/content/field_table.h"
#include "engine/ui/text_input.h"
#include "engine/ui/text_label.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/static_context.h"

namespace game {
namespace {

// A run of taps reveals the debug button: this many after the first, each within the pause of the one before.
constexpr int kQuickTapsToReveal = 4;
constexpr float kLongestPauseInRun = 0.4f;  // seconds of real time

}  // namespace

// --- DebugManager

void DebugManager::OnClick() {
    const auto now = static_cast<float>(Time().RealNow());
    // Taps at 10.0, 10.3, 10.6, 10.9 and 11.2 seconds give counts 0, 1, 2, 3 and 4, so the fifth
    // reveals the button. A longer pause sets the count to 0, and that tap is the first of a new
    // run.
    count = now - lastClickTime <= kLongestPauseInRun ? count + 1 : 0;
    lastClickTime = now;
    if (count < kQuickTapsToReveal || debugButton->IsSwitchedOn()) return;

    debugButton->SetActive(true);
    IVInterval->text = Text("IVInterval : ", *StaticContext::IVIntervalInSeconds);
    IVMinLevel->text = Text("IVMinLevel : ", *StaticContext::IVMinLevelIndex);
    ExtraDog->text = Text("Extra Dog : ", *StaticContext::ExtraDogs);
    EndLevel->text = Text("End Level IV : ", *StaticContext::EndLevelIV);
    BlockIfNoInternet->text = Text("BlockIfNoInternet : ", *StaticContext::BlockIfNoInternetConnection);
}

void DebugManager::Describe(FieldTable& table) {
    SingletonBehaviour::Describe(table);
    table.Required("debugButton", debugButton);
    table.Required("IVInterval", IVInterval);
    table.Required("IVMinLevel", IVMinLevel);
    table.Required("ExtraDog", ExtraDog);
    table.Required("EndLevel", EndLevel);
    table.Required("BlockIfNoInternet", BlockIfNoInternet);
    table.State("count", count);
    table.State("lastClickTime", lastClickTime);
    table.Operation("OnClick", this, &DebugManager::OnClick);
}

// --- GetDebugField

void GetDebugField::OnEnter() {
    // Forgets the balance applied on an earlier visit, so the same number typed again is saved
    // again.
    oldCoin = -1;
}

void GetDebugField::OnFrame() {
    if (const std::optional<int> level = ParseInt(LevelField->Value())) ApplyLevel(*level);
    if (const std::optional<int> coins = ParseInt(coinField->Value())) ApplyCoins(*coins);
    if (const std::optional<int> code = ParseInt(DeactiveTimerField->Value()))
        StaticContext::SetDeactiveTimer(*code);
}

// Build index 0 is the bootstrap scene, so the levels run from 1 to the last scene of the build.
void GetDebugField::ApplyLevel(int level) {
    // With 12 scenes, a typed 0 becomes 1 and a typed 15 becomes 11. The save file counts levels
    // from 0, so scene 5 is stored as 4.
    const int scenes = Use<Content>().SceneCount();
    if (level < 1) {
        level = 1;
    } else if (level >= scenes) {
        level = scenes - 1;
    }
    SaveFile().Save(SaveKeys::Level, level - 1);
    SceneNumber.Set(level);
    SceneLabel.Set(level - 1);
}

void GetDebugField::ApplyCoins(int coins) {
    // The field is read in every frame, so without the comparison the typed balance would be
    // written over and over, undoing any change made elsewhere. A typed 0 is ignored.
    if (coins == 0 || coins == oldCoin) return;
    SaveFile().Save(SaveKeys::Coin, coins);
    Log("Value : ", coins);
    oldCoin = coins;
}

void GetDebugField::Describe(FieldTable& table) {
    table.Required("LevelField", LevelField);
    table.Required("coinField", coinField);
    table.Required("DeactiveTimerField", DeactiveTimerField);
    table.Field("SceneNumber", SceneNumber);
    table.Field("SceneLabel", SceneLabel);
    table.State("oldCoin", oldCoin);
}

}  // namespace game
