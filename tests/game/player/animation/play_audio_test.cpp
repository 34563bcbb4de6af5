/*
 * Enters and leaves the animator state Act, which carries a PlayAudio behaviour, and checks what
 * is heard. Two views are combined: the voice in the Soundscape tells whether the model's source
 * is playing, paused or silent now, and the logged sound entries tell how often a play was
 * started. Resuming a paused sound adds no entry, so the count separates a resume from a fresh
 * play. Each new world needs its sounds added again before the model is loaded.
 */
#include "game/player/animation/play_audio.h"

#include "engine/audio/soundscape.h"
#include "game/player/animation/state_behaviour_test.h"

namespace game {
namespace {

using testing::Each;
using testing::HasSubstr;

class PlayAudioTest : public StateBehaviourTest {
protected:
    PlayAudioTest() { AddSounds(); }

    // At ten seconds the clips outlast the time that these tests let them play, so a sound that
    // falls silent was stopped and did not run out.
    void AddSounds() {
        AddFile("sounds/bark.yaml", "{length: 10}\n");
        AddFile("sounds/howl.yaml", "{length: 10}\n");
    }

    AudioSource& Source() { return *Find("Model").Get<AudioSource>(); }
    int Plays() const { return static_cast<int>(Entries(EntryKind::Sound).size()); }

    // What the model's source is doing.
    std::string Sounding() {
        // A paused sound keeps its voice; a stopped one, or one never started, has none.
        const Voice* voice = Use<Soundscape>().MainVoiceOf(Source());
        return !voice ? "silent" : voice->isPaused ? "paused" : "playing";
    }
};

TEST_F(PlayAudioTest, PlaysOnEntryAndOnLeavingPausesOrStops) {
    struct Case {
        const char* fields;
        const char* afterLeaving;
        int playsAfterReentry;
    };
    // A paused sound is resumed at the second entry, so the count stays at 1. With StopSound
    // nothing is left to resume, and the entry starts a second play.
    const Case cases[] = {
        {"AudioClip: bark", "paused", 1},
        {"AudioClip: bark, StopSound: true", "silent", 2},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.fields);
        NewWorld();
        AddSounds();
        LoadModel(Text("{PlayAudio: {", one.fields, "}}"));
        EnterAct();
        EXPECT_EQ(Sounding(), "playing");
        RunSeconds(1);
        LeaveAct();
        EXPECT_EQ(Sounding(), one.afterLeaving);
        RunSeconds(1);

        EnterAct();
        RunFrames(1);
        EXPECT_EQ(Sounding(), "playing");
        EXPECT_EQ(Plays(), one.playsAfterReentry);
    }
}

TEST_F(PlayAudioTest, AFalseConditionOnEntryNeitherPlaysNorResumes) {
    LoadModel("{PlayAudio: {AudioClip: bark, PlayCondition: Barking}}", {.parameters = "Barking: bool"});
    // The condition is set before the entry, because that is when the behaviour reads it.
    const auto enterWith = [this](bool barking) {
        animator->SetBool("Barking", barking);
        EnterAct();
        RunSeconds(0.5);
    };

    enterWith(false);
    EXPECT_EQ(Sounding(), "silent");
    LeaveAct();
    enterWith(true);
    EXPECT_EQ(Sounding(), "playing");
    LeaveAct();
    enterWith(false);
    // The refused entry leaves the sound as the last exit left it: paused, neither resumed nor
    // stopped.
    EXPECT_EQ(Sounding(), "paused");
    LeaveAct();
    // A position beyond this one after the next entry, together with a count of one play, shows
    // that the sound went on from its pause and did not start over.
    const float pausedAt = Source().PlayPosition();
    enterWith(true);
    EXPECT_EQ(Sounding(), "playing");
    EXPECT_GT(Source().PlayPosition(), pausedAt);
    EXPECT_EQ(Plays(), 1);
}

TEST_F(PlayAudioTest, AnIdleLoopPausesWhileItsConditionIsFalseAndResumesOnTheNextEntry) {
    LoadModel("{PlayAudio: {AudioClip: bark, PlayCondition: Barking, LoopIdle: true}}",
              {.parameters = "Barking: bool"});
    animator->SetBool("Barking", true);
    EnterAct();
    EXPECT_TRUE(Source().loop);
    EXPECT_EQ(Sounding(), "playing");

    // The state is not left here: with LoopIdle the condition is watched while the state runs, and
    // the next frame pauses the sound.
    animator->SetBool("Barking", false);
    RunFrames(1);
    EXPECT_EQ(Sounding(), "paused");
    // The condition turning true again within the state is not enough, even after half a second;
    // the entry below is what resumes the sound.
    animator->SetBool("Barking", true);
    RunSeconds(0.5);
    EXPECT_EQ(Sounding(), "paused");

    LeaveAct();
    EnterAct();
    EXPECT_EQ(Sounding(), "playing");
    EXPECT_EQ(Plays(), 1);
}

// Act's animation passes every 0.5 s.
TEST_F(PlayAudioTest, LoopingWithTheAnimationPlaysOnEntryAndAgainEveryLoopRatePasses) {
    struct Case {
        int loopRate;
        std::vector<int> playsByHalfSecond;  // at 0.4 s, 0.9 s and so on
    };
    // Passes end at 0.5, 1.0, 1.5 and 2.0 s. With a rate of 1 each of them adds a play to the one
    // on entry, giving 5 by 2.4 s; with a rate of 2 only those at 1.0 and 2.0 s do, giving 3.
    const Case cases[] = {
        {1, {1, 2, 3, 4, 5}},
        {2, {1, 1, 2, 2, 3}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.loopRate);
        NewWorld();
        AddSounds();
        LoadModel(Text("{PlayAudio: {AudioClip: bark, LoopWithAnimation: true, MinTime: 0, LoopRate: ",
                       one.loopRate, "}}"));
        EnterAct();
        std::vector<int> plays;
        for (int i = 0; i < 5; ++i) {
            // The first step is shorter so that every sample falls 0.1 s before a pass ends and
            // not on the boundary.
            RunSeconds(i == 0 ? 0.4 : 0.5);
            plays.push_back(Plays());
        }
        EXPECT_EQ(plays, one.playsByHalfSecond);
        // Logged once for the entry, however many plays follow within the state.
        EXPECT_EQ(TimesLogged("timer: "), 1);
    }
}

// With LoopRate 2, each entry within MinTime of the last play counts as a pass of the animation.
TEST_F(PlayAudioTest, AnEntryPlaysOnceMinTimeHasPassedUnlessTheStateWasReenteredTooOftenMeanwhile) {
    struct Case {
        int quickReentries;
        const char* atTheEntryAfterMinTime;
    };
    // One quick re-entry leaves the count below the LoopRate of 2, so the late entry plays. Two
    // bring it up to 2, and the late entry stays silent although MinTime has passed.
    const Case cases[] = {{1, "playing"}, {2, "silent"}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.quickReentries);
        NewWorld();
        AddSounds();
        LoadModel("{PlayAudio: {AudioClip: bark, LoopWithAnimation: true, LoopRate: 2, MinTime: 2}}");
        // Longer than the MinTime of 2, so that the first entry is free to play.
        RunSeconds(2.5);
        EnterAct();
        EXPECT_EQ(Sounding(), "playing");
        LeaveAct();
        for (int i = 0; i < one.quickReentries; ++i) {
            EnterAct();
            // Silent and not paused: leaving the state kept no voice of the first play, and this
            // entry comes too early for a new one.
            EXPECT_EQ(Sounding(), "silent");
            LeaveAct();
        }
        RunSeconds(2);
        EnterAct();
        EXPECT_EQ(Sounding(), one.atTheEntryAfterMinTime);
    }
}

TEST_F(PlayAudioTest, PicksItsClipOnceAndPutsItOnANewSpatialSource) {
    LoadModel(
        "{PlayAudio: {AudioClips: [{AudioClip: bark, Volume: 0.5}, {AudioClip: howl, Volume: 0.8}],"
        " StopSound: true, RandomStart: true, LinearRollOff: true, MinDistance: 2}}");
    EnterAct();
    const std::string picked = Entries(EntryKind::Sound).at(0);
    EXPECT_GT(Source().PlayPosition(), 0);
    // StopSound makes each entry a fresh play, 1 + 6 = 7 in all. If the clip were drawn anew and
    // evenly at each entry, seven equal ones would come up just once in 64 runs.
    for (int i = 0; i < 6; ++i) {
        LeaveAct();
        EnterAct();
    }
    EXPECT_EQ(Plays(), 7);
    EXPECT_THAT(Entries(EntryKind::Sound), Each(picked));

    const AudioSource& source = Source();
    EXPECT_EQ(source.clip->Name(), picked);
    // The volume goes with the clip that was picked, so the expected value depends on the pick.
    EXPECT_EQ(source.volume, picked == "bark" ? 0.5f : 0.8f);
    EXPECT_TRUE(source.spatial);
    EXPECT_EQ(source.rollOff, RollOff::Linear);
    EXPECT_EQ(source.minDistance, 2);
    // The fields above set no maximum distance; 25 is what applies without one.
    EXPECT_EQ(source.maxDistance, 25);
    EXPECT_FALSE(source.loop);
}

TEST_F(PlayAudioTest, TakesTheModelsSourceOfItsClipAndLeavesAMutedOneMuted) {
    struct Case {
        const char* sources;
        size_t sourceCount;
        float volume;
    };
    // First, the source that already holds bark is reused and its volume raised from 0.3 to 0.9.
    // Second, a volume of 0 is kept, against the 0.9 of the behaviour. Third, the only source
    // holds another clip, so a second source is added for bark.
    const Case cases[] = {
        {"[{clip: howl, playOnWake: false}, {clip: bark, volume: 0.3, playOnWake: false}]", 2, 0.9f},
        {"[{clip: bark, volume: 0, playOnWake: false}]", 1, 0},
        {"[{clip: howl, playOnWake: false}]", 2, 0.9f},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.sources);
        NewWorld();
        AddSounds();
        LoadModel("{PlayAudio: {AudioClip: bark, Volume: 0.9}}",
                  {.extras = Text("AudioSource: ", one.sources)});
        EnterAct();
        const auto sources = Find("Model").GetAll<AudioSource>();
        ASSERT_EQ(sources.size(), one.sourceCount);
        const auto bark =
            std::ranges::find_if(sources, [](const auto& source) { return source->clip->Name() == "bark"; });
        ASSERT_NE(bark, sources.end());
        EXPECT_EQ((*bark)->volume, one.volume);
        // This holds for the muted source as well: it plays, at volume 0.
        EXPECT_TRUE((*bark)->IsPlaying());
    }
}

TEST_F(PlayAudioTest, ABehaviourWithoutAClipOrWithAConditionThatIsNoBoolIsRefused) {
    struct Case {
        const char* fields;
        const char* refusal;
    };
    // Each refusal has to name what is at fault: the missing AudioClip, for which an empty list
    // counts too, or the parameter Level, which exists but is an int.
    const Case cases[] = {
        {"Volume: 1", "AudioClip"},
        {"AudioClips: []", "AudioClip"},
        {"AudioClip: bark, PlayCondition: Level", "Level"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.fields);
        NewWorld();
        AddSounds();
        EXPECT_THAT(Refusal(SceneOf(Text("{PlayAudio: {", one.fields, "}}"), {.parameters = "Level: int"})),
                    HasSubstr(one.refusal));
    }
}

}  // namespace
}  // namespace game
