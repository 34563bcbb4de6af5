/*
 * Runs the runner through a BossLevelTrigger zone, once with the UI screens loaded and once
 * without. With them, the entry must set off the BossLevel trigger of GameView's animator; without
 * them, the zone must still count as triggered.
 */
#include "engine/animation/animator.h"
#include "game/level/triggers/show_triggers.h"
#include "support/runner_test.h"
#include "support/view_names.h"

namespace game {
namespace {

// The screens, with a game view that shows the boss banner on "BossLevel".
std::string Screens() {
    std::string views, references;
    for (const std::string name : kViewNames) {
        // With hideAtStart false, GameView's object stays on, so that its Animator can run.
        views +=
            Text("    - {name: ", name, ", Rectangle: {anchor: Fill}, UIAnimatable: {hideAtStart: false}",
                 name == "GameView"
                     ? ", Animator: {controller: {parameters: {BossLevel: trigger}, states: {Plain: {}, "
                       "Boss: {}}, transitions: [{from: Plain, to: Boss, if: BossLevel, fade: 0}]}}"
                     : "",
                 "}\n");
        references += Text(name, ": ", name, ", ");
    }
    return Text("- name: Screen\n  Canvas: {}\n  UIManager: {", references, "}\n  children:\n", views);
}

class BossLevelTriggerTest : public RunnerTest {};

TEST_F(BossLevelTriggerTest, TheRunnerShowsTheBossBannerOnTheGameViewWhereThereAreScreens) {
    for (const bool screens : {true, false}) {
        NewWorld();
        StartOnStreet(Text(screens ? Screens() : "",
                           "- {use: zone, name: Boss, at: [3, 0, 0], BossLevelTrigger: {}}\n"));
        ASSERT_TRUE(RunPast(4));
        // One more frame lets the animator take the transition, which has no fade.
        RunFrames(1);
        EXPECT_TRUE(Find<BossLevelTrigger>("Boss").isTriggered()) << screens;
        // Without screens there is no Animator to look up.
        if (screens) {
            EXPECT_EQ(Find<Animator>("GameView").StateName(), "Boss");
        }
    }
}

}  // namespace
}  // namespace game
