/*
 * Plays clips through the sound output and measures what comes out: loudness by channel, frequency
 * and silence. A test loads a scene with a speaker, then calls Listen, which returns the sound of
 * the given number of seconds. Listening moves playback on, so the order of the calls matters and
 * a Listen whose result is dropped only skips ahead. Tests that go through cases in fresh worlds
 * add their files again after NewWorld.
 */
#include "engine/audio/openal_output.h"

#include "engine/content/content.h"
#include "support/sound_test.h"

namespace engine {
namespace {

constexpr float kHeard = 0.05f;    // root mean square of a clip that plays
constexpr float kSilence = 1e-4f;  // and of one that does not

class SoundOutputTest : public SoundTest {
protected:
    SoundOutputTest() { AddFiles(); }

    void AddFiles() {
        AddFile("data/test-mixer.yaml", "parameters: {Level: 0}");
        AddFile("data/test-group.yaml", "{mixer: test-mixer, parameter: Level}");
        // A plain A4 for a second, and a short beep at the start of a silent second.
        AddFile("sounds/test-tone.yaml", "{length: 1, layers: [{pitch: 440, step: 1}]}");
        AddFile("sounds/test-beep.yaml", "{length: 1, layers: [{pitch: 660, step: 0.1}]}");
    }

    // With those fields of its AudioSource.
    void LoadSpeaker(const std::string& fields) {
        LoadScene(
            "- {name: Ear, AudioListener: {}}\n"
            "- {name: Speaker, AudioSource: {group: test-group, " +
            fields + "}}");
    }

    Mixer& TestMixer() { return Use<Content>().Load<Mixer>("test-mixer"); }
    AudioSource& Speaker() { return Find<AudioSource>("Speaker"); }
};

TEST_F(SoundOutputTest, AClipIsHeardAtTheLevelOfItsGroupAndNotAtTheSilentLevel) {
    LoadSpeaker("clip: test-tone, loop: true");
    const StereoMix mix = Listen(0.25);
    // The group's Level is 0 dB at first, so this is the reference that the later loudness is
    // divided by.
    const float full = Loudness(mix);
    EXPECT_GT(full, kHeard);
    EXPECT_NEAR(Loudness(mix, 0), Loudness(mix, 1), 1e-3f) << "from the middle";

    struct Case {
        float decibels;
        float share;
    };
    // A gain is 10 to the power of dB / 20: -20 dB gives 0.1 and -6.0206 dB gives 0.5. Ending at 0
    // dB shows that the sound comes back after silence.
    for (const auto [decibels, share] : {Case{-6.0206f, 0.5f}, {-20, 0.1f}, {kSilentDecibels, 0}, {0, 1}}) {
        TestMixer().SetDecibels("Level", decibels);
        Listen(0.05);  // the device eases into a new gain
        EXPECT_NEAR(Loudness(Listen(0.25)) / full, share, 0.01f) << decibels << " dB";
    }
}

TEST_F(SoundOutputTest, AClipIsHeardAtItsFrequencyTimesTheSourcesPitch) {
    struct Case {
        float pitch;
        float hertz;
    };
    for (const auto [pitch, hertz] : {Case{1, 440}, {2, 880}, {0.5f, 220}}) {
        NewWorld();
        AddFiles();
        LoadSpeaker(Text("clip: test-tone, loop: true, pitch: ", pitch));
        Listen(0.05);
        // The tolerance is 2 percent, which is 8.8 Hz at 440.
        EXPECT_NEAR(Hertz(Listen(0.5)), hertz, hertz * 0.02f) << "at pitch " << pitch;
    }
}

TEST_F(SoundOutputTest, ASpatialSoundIsHeardOnTheSideOfTheListenerWhereItIs) {
    struct Case {
        float x;
        float listenerTurn;  // degrees about the vertical
        int louder;          // channel
    };
    // Channel 1 is the right one: a source at x = 3 is louder there until the listener turns by
    // 180 degrees, which swaps the sides.
    for (const auto [x, listenerTurn, louder] : {Case{3, 0, 1}, {-3, 0, 0}, {3, 180, 0}, {-3, 180, 1}}) {
        NewWorld();
        AddFiles();
        LoadScene(Text("- {name: Ear, turn: [0, ", listenerTurn, ", 0], AudioListener: {}}\n",
                       "- {name: Speaker, at: [", x, ", 0, 0], AudioSource: {clip: test-tone, loop: true,",
                       " spatial: true, minDistance: 10}}"));
        const StereoMix mix = Listen(0.25);
        // Compares the two channels of one mix, so the overall level does not matter.
        EXPECT_GT(Loudness(mix, louder), 2 * Loudness(mix, 1 - louder))
            << "at x = " << x << " for a listener turned by " << listenerTurn;
    }
}

TEST_F(SoundOutputTest, AClipIsHeardForAllItsPassesAndThenFallsSilent) {
    for (const int passes : {1, 2}) {
        NewWorld();
        AddFile("sounds/test-hum.yaml", Text("{length: 0.25, passes: ", passes, ", layers: [{step: 0.25}]}"));
        LoadScene("- {name: Speaker, AudioSource: {clip: test-hum}}");
        // For two passes the clip lasts 0.5 seconds: this skips to 0.4, the next check hears 0.4
        // to 0.45, and the wait of 0.1 after it ends at 0.55, past the end.
        Listen(0.25 * passes - 0.1);
        EXPECT_GT(Loudness(Listen(0.05)), kHeard) << "the end of the last of " << passes << " passes";
        Listen(0.1);
        EXPECT_LT(Loudness(Listen(0.25)), kSilence) << passes << " passes";
    }
}

TEST_F(SoundOutputTest, PausingStoppingAndPlayingAgainAreHeardAtOnce) {
    LoadSpeaker("clip: test-beep");
    EXPECT_GT(Loudness(Listen(0.08)), kHeard);
    Listen(0.1);
    EXPECT_LT(Loudness(Listen(0.1)), kSilence) << "after the beep";
    Speaker().Play();
    EXPECT_GT(Loudness(Listen(0.08)), kHeard) << "played again from its start";
    // The beep has only about 0.02 seconds left here, so the one-second tone is what gives the
    // pause, unpause and stop below something to act on.
    Speaker().PlayOnce(Use<Content>().Load<AudioClip>("test-tone"));
    Speaker().Pause();
    EXPECT_LT(Loudness(Listen(0.1)), kSilence) << "paused";
    Speaker().Unpause();
    EXPECT_GT(Loudness(Listen(0.1)), kHeard) << "unpaused";
    Speaker().Stop();
    Listen(0.02);
    EXPECT_LT(Loudness(Listen(0.1)), kSilence) << "stopped";
}

}  // namespace
}  // namespace engine
