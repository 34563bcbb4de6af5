/*
 * Tests three small pieces of the screens, each in a scene of its own: the box of a level with its
 * three looks, a text that is set through the text layer, and an effect whose particles fly to a
 * target. The box is checked right after each call, while the effect is followed frame by frame
 * through emission, pull and clearing.
 */
#include "engine/render/particles.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/flow/i18n_text.h"
#include "game/flow/move_particles.h"
#include "game/flow/single_level_bar.h"
#include "support/world_test.h"

namespace game {
namespace {

using namespace engine;

// Star and Bone only supply two different sprites to use as icons. Special and Bonus start
// switched off, so the box begins with its normal look.
constexpr const char* kBox = R"(
- name: Box
  SingleLevelBar: {NormalBar: Normal, SpecialBar: Special, BonusBar: Bonus, SpecialIconBG: Ground, SpecialIcon: Icon}
  children:
    - {name: Normal, Image: {}}
    - name: Special
      active: false
      Image: {}
      children: [{name: Ground, Image: {}}, {name: Icon, Image: {}}]
    - {name: Bonus, active: false, Image: {}}
    - {name: Star, Image: {sprite: {figures: [{circle: [0, 0], radius: 40}]}}}
    - {name: Bone, Image: {sprite: {figures: [{box: [0, 0], size: [80, 20]}]}}}
)";

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

using ScreenCellTest = WorldTest;

TEST_F(ScreenCellTest, ALevelBoxShowsOneOfItsLooksAndASpecialOneKeepsItsTintForTheSameIcon) {
    LoadScene(kBox);
    SingleLevelBar& box = Find<SingleLevelBar>("Box");
    const Ref<Sprite> star = Find<Image>("Star").sprite, bone = Find<Image>("Bone").sprite;
    enum class Call { Normal, Special, Bonus };
    struct Step {
        Call call;
        Color color;
        Ref<Sprite> icon;
        const char* shown;  // the one box that is switched on
        Color tint;         // of the box, or of the special box's ground
    };
    // A special box keeps its tint when the same icon is given again: star with blue, then star
    // with green, stays blue. A new icon brings its own colour, so bone turns it green. After
    // Bonus the same bone takes red, so the tint is kept only as long as the box stays special.
    const Step steps[] = {
        {Call::Normal, kRed, {}, "Normal", kRed},         {Call::Normal, kGreen, {}, "Normal", kGreen},
        {Call::Special, kBlue, star, "Special", kBlue},   {Call::Special, kGreen, star, "Special", kBlue},
        {Call::Special, kGreen, bone, "Special", kGreen}, {Call::Bonus, {}, {}, "Bonus", {}},
        {Call::Special, kRed, bone, "Special", kRed},     {Call::Normal, kBlue, {}, "Normal", kBlue},
    };
    int number = 0;
    for (const Step& step : steps) {
        ++number;
        switch (step.call) {
            case Call::Normal:
                box.ActivateNormal(step.color);
                EXPECT_EQ(Find<Image>("Normal").color, step.tint) << "step " << number;
                break;
            case Call::Special:
                box.ActivateSpecial(step.icon, step.color);
                EXPECT_EQ(Find<Image>("Ground").color, step.tint) << "step " << number;
                EXPECT_EQ(Find<Image>("Icon").sprite, step.icon) << "step " << number;
                break;
            case Call::Bonus:
                box.ActivateBonus();
                break;
        }
        // The conversion to std::string makes the comparison with step.shown one of text and not
        // of pointers.
        for (const std::string name : {"Normal", "Special", "Bonus"})
            EXPECT_EQ(Find(name).IsSwitchedOn(), name == step.shown) << name << " in step " << number;
    }
}

TEST_F(ScreenCellTest, ATextOfTheTextLayerShowsWhatItIsGivenAsItIs) {
    LoadScene(R"(
- {name: Title, TextLabel: {text: "Level 1"}, I18NText: {ConvertOnStart: true}}
- {name: Label, TextLabel: {text: "Map"}, I18NText: {}}
)");
    // Before it has started, it finds its text by itself.
    Find<I18NText>("Label").SetText("Ice cave", {"unused"});
    EXPECT_EQ(Find<TextLabel>("Label").text, "Ice cave");
    // Lets Title start, whose ConvertOnStart must leave the text as it is.
    RunFrames(1);
    EXPECT_EQ(Find<TextLabel>("Title").text, "Level 1");
    Find<I18NText>("Title").SetText("Level 2 ✓");
    EXPECT_EQ(Find<TextLabel>("Title").text, "Level 2 ✓");
}

TEST_F(ScreenCellTest, AnEffectsParticlesArePulledIntoTheTargetAfterABurstAndThenCleared) {
    // The lifetime of 5 seconds outlasts the test, so particles that vanish have been cleared and
    // have not died of age.
    LoadScene(R"(
- {name: Target, at: [4, 2, 0], Rectangle: {}}
- name: Burst
  ParticleSystem: {burst: 12, rate: 30, duration: 5, speed: [0.2, 0.4], lifetime: 5}
  MoveParticles: {coin: Target}
)");
    auto& particles = Find<ParticleSystem>("Burst");
    const Vec3 target{4, 2, 0};
    const auto farthest = [&] {
        float distance = 0;
        for (const Particle& particle : particles.Particles())
            distance = std::max(distance, Distance(particle.position, target));
        return distance;
    };
    RunFrames(1);
    EXPECT_TRUE(particles.IsPlaying()) << "it plays them itself";
    const double start = Time().Now();
    ASSERT_TRUE(RunUntil([&] { return particles.rate == 0; }, 1)) << "the burst ends the emission";
    EXPECT_NEAR(Time().Now() - start, 0.3, 0.02);
    ASSERT_FALSE(particles.Particles().empty());

    // In the frame that ends the burst they stay where they are; in each of the next nine they go a further
    // tenth of the way that is left; in the tenth they are gone.
    float before = farthest();
    int pulls = 0;
    // A frame runs before the first check, so pulls counts the frames after which particles are
    // left. The tenth leaves none and ends the loop at 9; the limit of 20 ends it if they are
    // never cleared.
    for (RunFrames(1); !particles.Particles().empty() && pulls < 20; RunFrames(1)) {
        EXPECT_LT(farthest(), before) << "frame " << pulls;
        before = farthest();
        ++pulls;
    }
    EXPECT_EQ(pulls, 9);
}

}  // namespace
}  // namespace game
