/*
 * Runs a small model with a walk and a climb state and reads back which sounds its animation
 * events set off. The events call AnimationSoundHelper, the log of sound entries gives the order
 * of the clips, and the Soundscape voices give source, loudness and pitch. Footsteps share the
 * model's own source, while a climbing clip gets another.
 */
#include "game/foundation/animation_sound_helper.h"

#include "engine/animation/animator.h"
#include "engine/audio/soundscape.h"
#include "engine/content/content.h"
#include "support/world_test.h"

namespace game {
namespace {

using namespace engine;

// A model whose walk calls for a footstep twice a second, and whose climb calls for climbing clip 1 once a
// second.
constexpr const char* kModel = R"(
- name: Model
  AudioSource: {playOnWake: false}
  Animator:
    controller:
      parameters: {Speed: 4, Climbing: bool}
      states:
        Walk: {length: 0.5, loop: true, events: [{at: 0.5, call: AnimationSoundHelper.Play}]}
        Climb: {length: 1, loop: true, events: [{at: 0.5, call: AnimationSoundHelper.PlayRope, with: 1}]}
      transitions: [{from: Walk, to: Climb, if: Climbing, fade: 0}]
  AnimationSoundHelper:
    FootStepClips: [{AudioClip: coin}, {AudioClip: scream, Volume: 0.5}, {AudioClip: upgrade}]
    ClimbClips: [{AudioClip: trampoline}, {AudioClip: horse-lay-back, Volume: 0.8}]
    audioMixerGroup: effect-group
)";

using AnimationSoundHelperTest = WorldTest;

TEST_F(AnimationSoundHelperTest, FootstepsTakeTurnsThroughTheListOnTheModelsSource) {
    LoadScene(kModel);
    // Two steps a second make four calls in 2.1 seconds, one more than there are clips, so the
    // fourth shows the list starting over at coin.
    RunSeconds(2.1);
    EXPECT_THAT(Entries(EntryKind::Sound), testing::ElementsAre("coin", "scream", "upgrade", "coin"));
    for (const Voice& voice : Use<Soundscape>().Voices()) {
        EXPECT_EQ(voice.source, Find("Model").Get<AudioSource>());
        EXPECT_TRUE(voice.isOneShot);
        EXPECT_EQ(voice.loudness, voice.clip->Name() == "scream" ? 0.5f : 1) << voice.clip->Name();
    }
}

TEST_F(AnimationSoundHelperTest, AClimbingClipPlaysAtTheSquareRootOfTheSpeedOnItsOwnSource) {
    LoadScene(kModel);
    // Set before any time has run, so the model leaves Walk without a footstep and the log holds
    // the climbing clip alone.
    Find<Animator>("Model").SetBool("Climbing", true);
    RunSeconds(0.6);
    ASSERT_THAT(Entries(EntryKind::Sound), testing::ElementsAre("horse-lay-back"));
    const Voice& voice = Use<Soundscape>().Voices().at(0);
    EXPECT_NE(voice.source, Find("Model").Get<AudioSource>());
    EXPECT_FALSE(voice.isOneShot);
    // Speed is 4 in the model, and its square root is 2.
    EXPECT_EQ(voice.source->pitch, 2);
    EXPECT_EQ(voice.source->volume, 0.8f);
    EXPECT_EQ(voice.source->group.Pointer(), &Use<Content>().Load<MixerGroup>("effect-group"));
    EXPECT_EQ(TimesLogged("2"), 1);
}

}  // namespace
}  // namespace game
