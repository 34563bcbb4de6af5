/*
 * Checks when an action of a state machine plays its sound and whether it holds the machine up.
 * The fixture loads an object whose machine enters Play on an event and moves to Done once the
 * action has finished, so the active state tells whether the action is over. Sounds are counted
 * from the world's entries. A delay therefore shows as a machine already in Done while no sound
 * has been entered yet.
 */
#include "game/foundation/play_audio_action.h"

#include "engine/audio/soundscape.h"
#include "engine/machine/state_machine.h"
#include "support/world_test.h"

namespace game {
namespace {

using namespace engine;

class PlayAudioActionTest : public WorldTest {
protected:
    // A machine that plays on "Go" and moves on to Done once the action has finished.
    void LoadSpeaker(const std::string& action,
                     const std::string& speaker = "AudioSource: {playOnWake: false}") {
        // The speaker text becomes a field of the object beside StateMachine, so a test can leave
        // the AudioSource out. Nobody is declared but never given an object, which makes it a
        // missing target.
        LoadScene(Text("- name: Speaker\n  ", speaker, "\n  StateMachine:\n",
                       "    variables: {Nobody: object}\n",
                       "    states: {Idle: {on: {Go: Play}}, Play: {do: [PlayAudioAction: ", action,
                       "], then: Done}, Done: {}}"));
        RunFrames(1);
        machine = Find("Speaker").Get<StateMachine>();
        machine->SendEvent("Go");
    }

    Ref<StateMachine> machine;
};

TEST_F(PlayAudioActionTest, ItFinishesAtOnceAndPlaysAfterItsDelayInGameTime) {
    struct Case {
        std::string_view what;
        std::string action;
        float timeScale;
        int playsAtOnce;
        int playsAfterASecond;
    };
    const Case cases[] = {
        {"at once", "{oneShotClip: coin}", 1, 1, 1},
        {"after its delay", "{oneShotClip: coin, Delay: 0.5}", 1, 0, 1},
        {"while the game is paused", "{oneShotClip: coin, Delay: 0.5}", 0, 0, 0},
        {"without a clip", "{Delay: 0.5}", 1, 0, 0},
        {"without a target", "{sceneObject: {var: Nobody}, oneShotClip: coin}", 1, 0, 0},
    };
    // No frame runs between the event and the first two checks, so even with a delay of 0.5 the
    // machine must reach Done within SendEvent.
    for (const auto& [what, action, timeScale, playsAtOnce, playsAfterASecond] : cases) {
        NewWorld();
        Time().SetScale(timeScale);
        LoadSpeaker(action);
        EXPECT_EQ(machine->ActiveStateName(), "Done") << what;
        EXPECT_EQ(Entries(EntryKind::Sound).size(), playsAtOnce) << what;
        RunSeconds(1);
        EXPECT_EQ(Entries(EntryKind::Sound).size(), playsAfterASecond) << what;
    }
}

TEST_F(PlayAudioActionTest, TheDelayedSoundStartsHalfASecondOfGameTimeLater) {
    LoadSpeaker("{oneShotClip: coin, volume: 0.5, Delay: 0.5}");
    const double start = Time().Now();
    ASSERT_TRUE(RunUntil([this] { return !Entries(EntryKind::Sound).empty(); }));
    // The sound starts on a frame, so it may miss the exact half second by up to one frame's
    // length.
    EXPECT_NEAR(Time().Now() - start, 0.5, 1.0 / framesPerSecond);
    // Played once, on top of whatever the source plays, at the action's volume.
    const Voice& voice = Use<Soundscape>().Voices().at(0);
    EXPECT_TRUE(voice.isOneShot);
    EXPECT_EQ(voice.loudness, 0.5f);
}

TEST_F(PlayAudioActionTest, WithoutAnAudioSourceItPlaysNothingAndFinishes) {
    LoadSpeaker("{oneShotClip: coin}", "at: [0, 0, 0]");
    EXPECT_EQ(machine->ActiveStateName(), "Done");
    RunSeconds(1);
    EXPECT_THAT(Entries(EntryKind::Sound), testing::IsEmpty());
}

}  // namespace
}  // namespace game
