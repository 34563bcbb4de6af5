/*
 * Plays clips through the AudioManager and judges them in two ways: by the loudness of the samples
 * that Listen returns, and by the log of sounds begun. Listen also moves time on, so the order and
 * length of the calls decide which stretch of a clip is measured. Tests that measure effects turn
 * the Music parameter off first, or the music would count towards the loudness.
 */
#include "game/foundation/audio_manager.h"

#include <functional>

#include "engine/content/content.h"
#include "support/sound_test.h"

namespace game {
namespace {

using namespace engine;

// The two limits lie far apart on purpose: a result between them passes neither as heard nor as
// silent.
constexpr float kHeard = 0.005f;   // root mean square of a clip that plays, even as it dies away
constexpr float kSilence = 1e-5f;  // and of one that does not

class AudioManagerTest : public SoundTest {
protected:
    // The game's own manager, with every clip and the music.
    void LoadManager() {
        LoadScene("- {use: audio-manager}");
        // Instance belongs to the scene just loaded, so a test that calls NewWorld has to come
        // through here again before it uses manager.
        manager = AudioManager::Instance;
    }

    Mixer& MainMixer() { return Use<Content>().Load<Mixer>("main-mixer"); }
    // How many times that clip has begun to play.
    int Plays(std::string_view clip) const {
        // The log holds the name of the audio asset, such as "coin", and not the name the manager
        // is asked for, such as "Coin".
        return static_cast<int>(std::ranges::count(Entries(EntryKind::Sound), clip));
    }

    Ref<AudioManager> manager;
};

TEST_F(AudioManagerTest, EveryClipThatTheGamePlaysByNameIsHeardAndIsShort) {
    LoadManager();
    manager->SetVolume(false, "Music");
    for (const char* name : {"Coin", "Tramboline", "Scream", "HorseToyLayBack", "Upgrade", "DefaultButton"}) {
        manager->PlayClip(name);
        EXPECT_GT(Loudness(Listen(0.1)), kHeard) << name;
        // With the 0.1 seconds already heard this makes one second, so the next stretch runs from
        // 1.0 to 1.1 and any clip still sounding there is too long.
        Listen(0.9);
        EXPECT_LT(Loudness(Listen(0.1)), kSilence) << name << " after a second";
    }
}

TEST_F(AudioManagerTest, ASoundIsSilentWhileItsMixerParameterIsOffAndOnlyThen) {
    struct Case {
        std::string_view what;
        std::function<void()> play;
        std::string parameter;
        std::string other;
    };
    const Case cases[] = {
        {"an effect", [this] { manager->PlayClip("Upgrade"); }, "FX", "Music"},
        {"an extra loud one", [this] { manager->PlayClip("Scream"); }, "FX", "Music"},
        {"the music", [this] { Find<AudioSource>("Music").Play(); }, "Music", "FX"},
    };
    for (const Case& one : cases) {
        // Each case starts with a fresh manager, so neither a sound nor a switched parameter is
        // left over from the case before.
        NewWorld();
        LoadManager();
        manager->SetVolume(false, "Music");
        Listen(0.1);
        manager->SetVolume(true, one.parameter);
        one.play();
        EXPECT_GT(Loudness(Listen(0.1)), kHeard) << one.what;

        // The sound is still running from the first play, so this shows that the other parameter
        // has no hold on it.
        manager->SetVolume(false, one.other);
        EXPECT_GT(Loudness(Listen(0.1)), kHeard) << one.what << " with " << one.other << " off";

        manager->SetVolume(false, one.parameter);
        // Started anew while its parameter is off, so the silence cannot come from the clip having
        // ended.
        one.play();
        Listen(0.02);  // the device eases into a new gain
        EXPECT_LT(Loudness(Listen(0.1)), kSilence) << one.what << " with " << one.parameter << " off";

        // Nothing is played again here: the run begun while muted went on unheard and is only
        // about 0.12 seconds old, so it must come back by itself.
        manager->SetVolume(true, one.parameter);
        Listen(0.02);
        EXPECT_GT(Loudness(Listen(0.1)), kHeard) << one.what << " with " << one.parameter << " on again";
    }
}

TEST_F(AudioManagerTest, SetVolumeSwitchesAParameterBetweenFullAndSilentOrSetsItsLevel) {
    LoadManager();
    struct Case {
        // A bool and a number reach different behaviour under one name: false gives -80 decibels,
        // true gives 0, and a float such as -12.5f is taken as the level itself.
        std::function<void(AudioManager&)> set;
        std::string parameter;
        float decibels;
    };
    const Case cases[] = {
        {[](AudioManager& audio) { audio.SetVolume(false, "Music"); }, "Music", -80},
        {[](AudioManager& audio) { audio.SetVolume(true, "Music"); }, "Music", 0},
        {[](AudioManager& audio) { audio.SetVolume(false, "FX"); }, "FX", -80},
        {[](AudioManager& audio) { audio.SetVolume(-12.5f, "FX"); }, "FX", -12.5f},
    };
    // All cases share one manager and run in order, so true has to lift Music from the -80 that
    // the case before it left.
    for (const auto& [set, parameter, decibels] : cases) {
        set(*manager);
        EXPECT_EQ(MainMixer().Decibels(parameter), decibels) << parameter;
    }
}

TEST_F(AudioManagerTest, PlayClipRestartsAPlayingClipUnlessAskedToLeaveItAlone) {
    struct Case {
        std::string_view what;
        double between;  // seconds between the two calls; the coin lasts 0.45
        bool immadiate;
        int plays;
    };
    // The count covers both calls. At 0.1 seconds the coin still has 0.35 to go, so a call with
    // false adds nothing; at 0.6 it has ended, and the same call starts it again.
    const Case cases[] = {
        {"again at once", 0.1, true, 2},
        {"again at once, leaving it", 0.1, false, 1},
        {"again after it ended, leaving it", 0.6, false, 2},
    };
    for (const auto& [what, between, immadiate, plays] : cases) {
        // The count of plays must start from nothing for each case, or the second would see those
        // of the first.
        NewWorld();
        LoadManager();
        manager->PlayClip("Coin");
        RunSeconds(between);
        manager->PlayClip("Coin", immadiate);
        EXPECT_EQ(Plays("coin"), plays) << what;
    }
}

TEST_F(AudioManagerTest, StopClipSilencesOnlyThatClip) {
    LoadManager();
    manager->SetVolume(false, "Music");
    manager->PlayClip("Upgrade");
    manager->PlayClip("Scream");
    const SceneObject& audio = Find("Audio");
    // Sources are told apart only by their position on the Audio object: 2 is Scream and 4 is
    // Upgrade. Reordering the clips of the audio-manager template would break these numbers.
    const auto isPlaying = [&audio](size_t clip) {
        return audio.GetAll<AudioSource>().at(clip)->IsPlaying();
    };
    // Lets both clips get going, so that the stop has something to end.
    Listen(0.05);
    manager->StopClip("Upgrade");
    EXPECT_FALSE(isPlaying(4));
    EXPECT_TRUE(isPlaying(2));
    manager->StopClip("Scream");
    Listen(0.02);
    EXPECT_LT(Loudness(Listen(0.1)), kSilence);
}

TEST_F(AudioManagerTest, ANameListedTwiceIsAnErrorAndTheClipsAfterItAreLeftOut) {
    LoadScene(R"(- name: Audio
  AudioManager:
    EffectGroup: effect-group
    ExtraLoudGroup: extra-loud-group
    MainMixer: main-mixer
    Clips:
      - {Name: Ding, AudioClip: coin}
      - {Name: Ding, AudioClip: scream}
      - {Name: Tada, AudioClip: upgrade})");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"Ding\" is listed twice")));
    AudioManager& audio = *AudioManager::Instance;
    // Ding keeps its first clip, coin. Tada stands after the repeated name and was not taken in,
    // and Nothing was never listed, so all three other calls leave the log as it is.
    audio.PlayClip("Ding");
    audio.PlayClip("Tada");
    audio.PlayClip("Nothing");
    audio.StopClip("Nothing");
    EXPECT_THAT(Entries(EntryKind::Sound), testing::ElementsAre("coin"));
}

}  // namespace
}  // namespace game
