/*
 * Checks the game-wide values that outlive scenes but not worlds, and the snapshot of player
 * progress made from two global variables. The snapshot is made on first request and then shared
 * until a refresh replaces it, so the tests change the globals at chosen moments to see which
 * values it caught. State machines reach the same snapshot through FSMUtils and a refresh action.
 * The last test checks that a new world puts everything back to its defaults.
 */
#include "game/foundation/static_context.h"

#include "engine/machine/state_machine.h"
#include "game/foundation/fsm_utils.h"
#include "support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Params = std::vector<AnalyticsParam>;

void SetProgress(int levelLabel, int levelSceneIndex) {
    // Only the globals change here. A snapshot already taken keeps its values until it is
    // refreshed.
    Global<int>("LevelLabel").Set(levelLabel);
    Global<int>("LevelSceneIndex").Set(levelSceneIndex);
}

Params Walk(const UserMetaData& meta) {
    Params params;
    // Copied into a vector so that the parameters can be compared in the order they are walked.
    for (const AnalyticsParam& param : meta.EnumerateAnalyticsParams()) params.push_back(param);
    return params;
}

using StaticContextTest = WorldTest;

TEST_F(StaticContextTest, TheSnapshotShowsTheLevelAfterTheFinishedOnesAndTheSceneIndex) {
    SetProgress(0, 3);
    const std::shared_ptr<const UserMetaData> meta = StaticContext::UserMeta();
    EXPECT_EQ(meta->CurrentLevel, 1);
    EXPECT_EQ(meta->SceneIndex, 3);
    // The walk gives level, scene index, cooldown, with the cooldown as text. The dictionary below
    // holds the same entries sorted by key.
    EXPECT_EQ(Walk(*meta), (Params{{"level", 1}, {"scene_index", 3}, {"iv_cooldown", "15"}}));
    EXPECT_THAT(meta->GetAnalyticsParamsAsDict(), ElementsAre(Pair("iv_cooldown", platform::EventValue("15")),
                                                              Pair("level", platform::EventValue(1)),
                                                              Pair("scene_index", platform::EventValue(3))));
}

TEST_F(StaticContextTest, TheSnapshotStaysTheSameObjectUntilARefreshAndOldHoldersKeepTheirValues) {
    SetProgress(4, 5);
    const std::shared_ptr<const UserMetaData> old = FSMUtils::GetUserMetaData();
    SetProgress(7, 8);
    // The same pointer, not just equal values: asking again does not rebuild the snapshot.
    EXPECT_EQ(StaticContext::UserMeta(), old);
    EXPECT_EQ(StaticContext::UserMeta()->CurrentLevel, 5);

    FSMUtils::RefreshUserMetaData();
    const std::shared_ptr<const UserMetaData> fresh = StaticContext::UserMeta();
    EXPECT_NE(fresh, old);
    EXPECT_EQ(fresh->CurrentLevel, 8);
    EXPECT_EQ(fresh->SceneIndex, 8);
    // The refresh makes a new object and does not write into the old one, so whoever still holds
    // that sees the level it started with.
    EXPECT_EQ(old->CurrentLevel, 5);
    EXPECT_EQ(old->SceneIndex, 5);
}

TEST_F(StaticContextTest, TheCooldownIsReadWhenTheParamsAreWalked) {
    SetProgress(1, 2);
    const std::shared_ptr<const UserMetaData> meta = StaticContext::UserMeta();
    const auto params = meta->EnumerateAnalyticsParams();
    // Both changes come after the parameters are obtained but before they are walked. Level and
    // scene index come from the snapshot and stay at 2, while the cooldown is read during the walk
    // and gives 40.
    SetProgress(9, 9);
    StaticContext::IVIntervalInSeconds = 40;
    EXPECT_EQ(Params(params.begin(), params.end()),
              (Params{{"level", 2}, {"scene_index", 2}, {"iv_cooldown", "40"}}));
}

TEST_F(StaticContextTest, TheRefreshActionRenewsTheSnapshotOnEachEntryAndOnWakeWhenAsked) {
    for (const auto& [setOnAwake, levelAfterLoading] : {std::pair(false, 5), std::pair(true, 3)}) {
        NewWorld();
        SetProgress(2, 1);
        LoadScene(Text(R"(
            - name: Flow
              StateMachine:
                states:
                  Play: {on: {Progress: Refresh}}
                  Refresh: {do: [RefreshUserMetaData: {SetOnAwake: )",
                       setOnAwake ? "true" : "false", R"(}], then: Play})"));
        // With SetOnAwake the snapshot was taken during loading, at label 2, and stays at level 3.
        // Without it the request on the next line is the first, and it finds label 4, so level 5.
        SetProgress(4, 1);
        EXPECT_EQ(StaticContext::UserMeta()->CurrentLevel, levelAfterLoading) << setOnAwake;

        RunFrames(1);
        StateMachine& flow = Find<StateMachine>("Flow");
        for (const int levelLabel : {6, 8}) {
            SetProgress(levelLabel, 1);
            // The event enters Refresh, runs its action and is back in Play before SendEvent
            // returns, so no frame is needed between the two rounds.
            flow.SendEvent("Progress");
            EXPECT_EQ(flow.ActiveStateName(), "Play");
            EXPECT_EQ(StaticContext::UserMeta()->CurrentLevel, levelLabel + 1) << setOnAwake;
        }
    }
}

TEST_F(StaticContextTest, TheBridgeFindsGlobalsOfTheAskedKindAndBroadcastsEvents) {
    Global<int>("LevelLabel").Set(6);
    const std::optional<Variable<int>> label = FSMUtils::GetGlobalVariable<int>("LevelLabel");
    // Stops the test here if the variable is not found, since the next line reads through the
    // optional.
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Get(), 6);
    // The name exists but holds an int, so asking for a bool gives nothing, just as an unknown
    // name does.
    EXPECT_FALSE(FSMUtils::GetGlobalVariable<bool>("LevelLabel"));
    EXPECT_FALSE(FSMUtils::GetGlobalVariable<int>("NoSuchVariable"));

    LoadScene("[{name: A, StateMachine: {states: {Dead: {on: {Revive: Alive}}, Alive: }}}]");
    RunFrames(1);
    FSMUtils::SendGlobalEvent("Revive");
    EXPECT_EQ(Find<StateMachine>("A").ActiveStateName(), "Alive");
}

TEST_F(StaticContextTest, TheIdleTimerTakesTheSecondsOfAKnownCodeAndIgnoresAnyOther) {
    const std::pair<int, int> codesAndSeconds[] = {{0, 0}, {1, 7}, {2, 10}, {3, 15}, {4, 12}, {-1, 12}};
    for (const auto& [code, seconds] : codesAndSeconds) {
        // 12 is not the time of any known code, so finding it afterwards, as for 4 and -1, shows
        // that the call changed nothing.
        StaticContext::DeActiveIVTimer = 12;
        StaticContext::SetDeactiveTimer(code);
        EXPECT_EQ(*StaticContext::DeActiveIVTimer, seconds) << code;
    }
}

TEST_F(StaticContextTest, EachWorldStartsFromTheDefaultsAndCountsTheAdTimeFromTheFirstUse) {
    // Each value set here differs from the default checked below, so one that survived into the
    // next world would show.
    StaticContext::AndroidPowerfulDevice = true;
    StaticContext::ExtraDogs = true;
    StaticContext::IVIntervalInSeconds = 30;
    StaticContext::IVMinLevelIndex = 5;
    StaticContext::IVLoadError = 3;
    StaticContext::BonusLevelInterval = 4;
    StaticContext::DeActiveIVTimer = 15;
    StaticContext::BonusLevelWithRV = true;
    StaticContext::EndLevelIV = true;
    StaticContext::BlockIfNoInternetConnection = true;
    SetProgress(3, 3);
    const std::shared_ptr<const UserMetaData> old = StaticContext::UserMeta();

    NewWorld();
    // Time passes before the first use and again after it, so the ad time can't be mistaken for
    // the world's start or the moment it is read.
    RunSeconds(2);
    const Clock::WallTime firstUse = Time().WallNow();
    EXPECT_FALSE(StaticContext::IsPowerfulDevice());
    RunSeconds(3);
    EXPECT_EQ(StaticContext::LatestAdTime(), firstUse);
    EXPECT_FALSE(StaticContext::ExtraDogs);
    EXPECT_EQ(*StaticContext::IVIntervalInSeconds, 15);
    EXPECT_EQ(*StaticContext::IVMinLevelIndex, 2);
    EXPECT_EQ(*StaticContext::IVLoadError, 0);
    EXPECT_EQ(*StaticContext::BonusLevelInterval, 10);
    EXPECT_EQ(*StaticContext::DeActiveIVTimer, 7);
    EXPECT_FALSE(StaticContext::BonusLevelWithRV);
    EXPECT_FALSE(StaticContext::EndLevelIV);
    EXPECT_FALSE(StaticContext::BlockIfNoInternetConnection);
    // The old snapshot is still held here, so its address can't have been reused for the new one.
    EXPECT_NE(StaticContext::UserMeta(), old);
    // The globals are reset along with the rest: the label is 0 again, which gives level 1.
    EXPECT_EQ(StaticContext::UserMeta()->CurrentLevel, 1);
}

}  // namespace
}  // namespace game
