/*
 * Checks how a bar carries its value to its targets, at once or as a glide over time. The scene
 * has one bar with three targets, and a value given to the bar is read back at the far end: the
 * image's fill, the label's text and the animator's parameter. The second argument of SetValue
 * asks for the glide, which the bar's Animated flag can overrule. The later tests cover rounding,
 * replay on enabling and inactive targets.
 */
#include "game/foundation/progressor.h"

#include "engine/animation/animator.h"
#include "engine/ui/text_label.h"
#include "support/world_test.h"

namespace game::ZTUI {
namespace {

using namespace engine;

// A bar that passes its value to an image's fill, a text in per cent and a dial's animator.
class ProgressorTest : public WorldTest {
protected:
    // The fields go in after the list of targets and its comma. An empty text leaves a trailing
    // comma, which YAML accepts in a flow mapping.
    void LoadBar(const std::string& fields) {
        LoadScene(Text(R"(
- name: Bar
  Progressor: {progressorTargets: [Fill, Percent, Needle], )",
                       fields, R"(}
  children:
    - {name: Fill, Image: {}, ImageProgressorTarget: {image: .}}
    - {name: Percent, TextLabel: {}, TextProgressorTarget: {text: ., multiplier: 100, suffix: "%"}}
    - {name: Needle, AnimatorProgressorTarget: {animator: Dial, animatorParameter: Level}}
    - name: Dial
      Animator: {controller: {parameters: {Level: float}, states: {Still: {}}}}
)"));
        bar = Find<Progressor>("Bar");
        RunFrames(1);
    }

    float Fill() { return Find<Image>("Fill").fillAmount; }
    std::string Percent() { return Find<TextLabel>("Percent").text; }
    float Dial() { return Find<Animator>("Dial").GetFloat("Level"); }

    Ref<Progressor> bar;
};

TEST_F(ProgressorTest, AnAnimatedChangeWaitsItsDelayAndGlidesInRealTimeAlsoWhileTheGameIsPaused) {
    LoadBar("Time: 1, Delay: 0.5");
    bar->SetValue(0.2f, false);
    EXPECT_EQ(Fill(), 0.2f);
    EXPECT_EQ(Percent(), "20%");
    EXPECT_EQ(Dial(), 0.2f);

    Time().SetScale(0);
    bar->SetValue(0.6f, true);
    EXPECT_EQ(bar->TargetValue(), 0.6f);
    // The times add up from the call: at 0.45 the delay of 0.5 still holds, at 0.95 the glide of
    // one second is under way, and at 1.55 it is past its end at 1.5.
    RunSeconds(0.45);
    EXPECT_EQ(bar->GetCurrentValue(), 0.2f);
    RunSeconds(0.5);
    EXPECT_GT(Fill(), 0.3f);
    EXPECT_LT(Fill(), 0.6f);
    EXPECT_EQ(Fill(), bar->GetCurrentValue()) << "every step reaches every target";
    EXPECT_EQ(Dial(), bar->GetCurrentValue());
    RunSeconds(0.6);
    EXPECT_EQ(bar->GetCurrentValue(), 0.6f);
    EXPECT_EQ(Fill(), 0.6f);
    EXPECT_EQ(Percent(), "60%");
    EXPECT_EQ(Dial(), 0.6f);
}

TEST_F(ProgressorTest, AnAnimatedChangeStartsFromTheValueShownAndAnImmediateOneCancelsNothing) {
    LoadBar("Time: 1");
    bar->SetValue(1, true);
    RunSeconds(0.5);
    const float halfway = bar->GetCurrentValue();
    EXPECT_GT(halfway, 0.5f);

    // A new change takes over where the old one had got to.
    bar->SetValue(0, true);
    RunFrames(1);
    EXPECT_LT(bar->GetCurrentValue(), halfway);
    EXPECT_GT(bar->GetCurrentValue(), halfway - 0.1f);

    // Set at once, the value shows in every target, and the change that runs goes on to its end.
    bar->SetValue(0.9f, false);
    EXPECT_EQ(Fill(), 0.9f);
    EXPECT_EQ(Percent(), "90%");
    RunSeconds(1.1);
    // TargetValue is the last value asked for, here 0.9 from the immediate call, while the older
    // glide still ends at its own 0. The two may differ.
    EXPECT_EQ(bar->GetCurrentValue(), 0);
    EXPECT_EQ(bar->TargetValue(), 0.9f);

    // A bar that is not animated sets even what asks for an animation at once.
    bar->Animated = false;
    bar->SetValue(0.4f, true);
    EXPECT_EQ(Fill(), 0.4f);
}

TEST_F(ProgressorTest, ATextShowsTheValueTimesItsMultiplierRoundedToTheEvenNeighbour) {
    struct Case {
        float value;
        float multiplier;
        const char* prefix;
        const char* suffix;
        const char* text;
    };
    // The halves are exact in binary, so these are true ties: 0.125 x 100 is 12.5 and gives 12,
    // 0.375 x 100 is 37.5 and gives 38, and -2.5 gives -2. Rounding halves away from zero would
    // fail here.
    const Case cases[] = {
        {0.125f, 100, "", "", "12"}, {0.375f, 100, "", "", "38"}, {0.4f, 100, "Level ", " %", "Level 40 %"},
        {2.5f, 1, "", "", "2"},      {7.5f, 1, "x", "", "x8"},    {-0.25f, 10, "", "", "-2"},
    };
    LoadScene("- {name: Label, TextLabel: {}, TextProgressorTarget: {text: .}}");
    auto& target = Find<TextProgressorTarget>("Label");
    for (const Case& c : cases) {
        target.multiplier = c.multiplier;
        target.prefix = c.prefix;
        target.suffix = c.suffix;
        target.SetValue(c.value);
        EXPECT_EQ(Find<TextLabel>("Label").text, c.text) << c.value << " x " << c.multiplier;
    }
}

TEST_F(ProgressorTest, EnablingABarThatReanimatesReplaysTheEndOfItsProgress) {
    struct Case {
        float target;
        float start;
    };
    // The replay starts 0.25 below the value but not below zero: 0.6 starts from 0.35, while 0.1
    // would start from -0.15 and so starts from 0.
    for (const Case c : {Case{0.1f, 0}, Case{0.6f, 0.35f}}) {
        NewWorld();
        LoadBar("Time: 0.5, ReanimateOnEnable: true");
        bar->SetValue(c.target, false);
        bar->SetEnabled(false);
        bar->SetEnabled(true);
        EXPECT_FLOAT_EQ(Fill(), c.start) << c.target;
        EXPECT_TRUE(bar->Animated);
        RunSeconds(0.25);
        EXPECT_GT(Fill(), c.start);
        RunSeconds(0.3);
        EXPECT_EQ(Fill(), c.target);
    }
}

TEST_F(ProgressorTest, AnAnimatorTargetIsLeftAloneWhileItsObjectIsInactive) {
    LoadBar("");
    bar->SetValue(0.3f, false);
    // The target component sits on Needle and the animator on Dial, which stays active. It is the
    // target's own object that decides whether the value is passed on.
    Find("Needle").SetActive(false);
    bar->SetValue(0.8f, false);
    EXPECT_EQ(Dial(), 0.3f);
    EXPECT_EQ(Fill(), 0.8f);
    Find("Needle").SetActive(true);
    bar->SetValue(0.7f, false);
    EXPECT_EQ(Dial(), 0.7f);
}

}  // namespace
}  // namespace game::ZTUI
