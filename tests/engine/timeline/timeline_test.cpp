/*
 * Plays a two-second timeline over a small scene and checks what it does to the poses, the signal
 * reactions and the director's state. Build writes the animation and timeline files, loads the
 * scene and keeps pointers into it; tests then call the director, run a number of frames at 60 a
 * second and look at the door's leaf, the crate or the list of things heard. The pointers belong
 * to one world, so a test that goes through several cases calls NewWorld and then Build before
 * each.
 */
#include "engine/timeline/timeline_director.h"

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/content/field_table.h"
#include "engine/physics/physics.h"
#include "engine/timeline/signal_receiver.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Notes what the signal reactions call.
struct Tally final : Component {
    std::vector<std::string> heard;

    void Hear(std::string what) { heard.push_back(std::move(what)); }
    void Describe(FieldTable& table) override {
        Component::Describe(table);
        // Registers the method by name, so that the scene's reactions can call it as Tally.Hear
        // with a text.
        table.Operation("Hear", this, &Tally::Hear);
    }
};

// A door whose only state holds its leaf a little open, a crate that nothing animates, and a two-second show:
// the door swings wide from 0.5 to 1.5 seconds, the crate slides 4 along z, and three markers, the first of
// which also starts the second director.
class TimelineTest : public WorldTest {
protected:
    TimelineTest() { Build(); }

    // In a new world, for the next case of a table.
    void Build() {
        Register<Tally>();
        AddFile("animation/open-wide.yaml", "pose: {Leaf: [0, 90, 0]}");
        AddFile("animation/open-half.yaml", "pose: {Leaf: [0, 45, 0]}");
        AddFile("animation/slide.yaml",
                "{length: 2, linear: true, keys: {0: {.at: [0, 0, 0]}, 1: {.at: [0, 0, 4]}}}");
        // Swing states its own start and duration, while Slide has neither and runs from 0 for its
        // animation's 2 seconds, moving 2 a second. The signals are listed last first, so hearing
        // them in order shows that they are sorted by time.
        AddFile("timelines/show.yaml", R"(
            tracks:
              - name: Door
                clips: [{name: Swing, start: 0.5, duration: 1, animation: open-wide}]
              - name: Slide
                clips: [{animation: slide}]
              - name: Cues
                signals: [{at: 2, signal: End}, {at: 1, signal: Middle}, {at: 0, signal: Begin}])");
        // Door is bound by its place in the list, to the first track, and Crate by the track's
        // name. Other has no receiver, so the signals of its own show add nothing to what is
        // heard.
        LoadScene(R"(
            - name: Door
              Animator: {controller: {states: {Ajar: {pose: {Leaf: [0, 10, 0]}}}}}
              children: [{name: Leaf}]
            - {name: Crate, at: [5, 0, 0], Animator: {}, RigidBody: {kinematic: true}, BoxCollider: {}}
            - {name: Cart, at: [-5, 0, 0], Animator: {}}
            - name: Stage
              TimelineDirector: {timeline: show, bindings: [Door, {track: Slide, to: Crate}]}
              SignalReceiver:
                reactions:
                  - {signal: Begin, calls: [{call: Tally.Hear, with: Begin}, {on: Other, call: TimelineDirector.Play}]}
                  - {signal: Middle, calls: [{call: Tally.Hear, with: Middle}]}
                  - {signal: End, calls: [{call: Tally.Hear, with: End}, {call: Tally.Hear, with: Again}]}
              Tally: {}
            - {name: Other, TimelineDirector: {timeline: show}})");
        director = &Find<TimelineDirector>("Stage");
        heard = &Find<Tally>("Stage").heard;
        stops = 0;
        // The stop is put in the same list as the signals, so their order can be compared; the
        // count is the fixture's own and can be read even after the director is destroyed.
        director->stopped.Add(Ref<Referable>(director), [this](TimelineDirector&) {
            ++stops;
            heard->push_back("(stopped)");
        });
        // One frame lets the door's state pose the leaf before a test begins.
        RunFrames(1);
    }

    // Which way the door's leaf faces, turned about y from straight ahead.
    float LeafDegrees() {
        const Vec3 forward = Find("Door/Leaf").Forward();
        // Taking x before z makes straight ahead, along z, 0 degrees and facing along x 90.
        return std::atan2(forward.x, forward.z) * 180 / std::numbers::pi_v<float>;
    }

    TimelineDirector* director = nullptr;
    std::vector<std::string>* heard = nullptr;
    int stops = 0;
};

TEST_F(TimelineTest, AClipWinsOverTheAnimatorsStatesWhileItLastsAndThenGivesTheObjectsBack) {
    EXPECT_NEAR(LeafDegrees(), 10, 0.1f);
    director->Play();
    RunFrames(15);  // before the clip begins, the state poses the leaf
    EXPECT_NEAR(LeafDegrees(), 10, 0.1f);
    // That makes 60 frames, 1 second, in the midst of the clip. The next 45 lead to 1.75 seconds,
    // after the clip but before the end of the timeline.
    RunFrames(45);
    EXPECT_NEAR(LeafDegrees(), 90, 0.1f);
    EXPECT_EQ(Find<Animator>("Door").StateName(), "Ajar");
    RunFrames(45);
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_NEAR(LeafDegrees(), 10, 0.1f);
}

TEST_F(TimelineTest, AnObjectWithoutStatesMovesOnFromWhereItStandsAndItsKinematicBodyFollows) {
    Find("Crate").SetPosition({5, 0, 1});
    director->Play();
    RunFrames(60);
    // The slide is added to where the crate stood when play began: 1 + 2 after one second, and not
    // the 2 that the keys alone would give.
    EXPECT_THAT(Find("Crate").Position(), IsNear({5, 0, 3}, 0.01f));
    // Physics finds the body at its new place only once a step has run.
    RunSteps(1);
    EXPECT_THAT(Use<Physics>().OverlapSphere({5, 0, 3}, 0.1f), ElementsAre(Find("Crate").Get<Collider>()));
    EXPECT_THAT(Use<Physics>().OverlapSphere({5, 0, 1}, 0.1f), testing::IsEmpty());

    // Let go at the end, it stays there, and the next play takes it on from there.
    RunFrames(90);
    ASSERT_FALSE(director->IsPlaying());
    EXPECT_THAT(Find("Crate").Position(), IsNear({5, 0, 5}, 0.01f));
    director->Play();
    RunFrames(60);
    EXPECT_THAT(Find("Crate").Position(), IsNear({5, 0, 7}, 0.01f));
}

// Three seconds and a half of a two-second timeline, with each wrap.
TEST_F(TimelineTest, EachWrapEndsTheTimelineInItsOwnWay) {
    struct Case {
        DirectorWrap wrap;
        bool playing;
        int stops;
        std::vector<std::string> heard;
        float crateZ;
    };
    const std::vector<std::string> once{"Begin", "Middle", "End", "Again"};
    for (const Case& each : {
             // After 3.5 seconds the loop is 1.5 into its second round: it has heard Begin and
             // Middle again, and the crate is at 1.5 x 2 = 3. Each round starts from the same
             // place; if they added up, it would be at 7.
             Case{DirectorWrap::None, false, 1, {"Begin", "Middle", "End", "Again", "(stopped)"}, 4},
             Case{DirectorWrap::Hold, true, 0, once, 4},
             Case{DirectorWrap::Loop, true, 0, {"Begin", "Middle", "End", "Again", "Begin", "Middle"}, 3},
         }) {
        SCOPED_TRACE(Text(each.wrap));
        NewWorld();
        Build();
        director->extrapolation = each.wrap;
        director->Play();
        RunFrames(210);
        EXPECT_EQ(director->IsPlaying(), each.playing);
        EXPECT_EQ(stops, each.stops);
        EXPECT_EQ(*heard, each.heard);
        EXPECT_NEAR(Find("Crate").Position().z, each.crateZ, 0.01f);
    }
}

TEST_F(TimelineTest, StopHandsBackTheObjectsAndSaysSoOnce) {
    director->Play();
    RunFrames(60);
    director->Stop();
    // Stopping a director that is already stopped does nothing, so the count below stays at 1.
    director->Stop();
    RunFrames(1);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_EQ(director->Time(), 0);
    EXPECT_NEAR(LeafDegrees(), 10, 0.1f);
    // Nothing else poses the crate, so it stays where the timeline left it.
    EXPECT_THAT(Find("Crate").Position(), IsNear({5, 0, 2}, 0.01f));
}

// Deactivated, the director stops and says so; destroyed, it stops in silence. Either way it lets go.
TEST_F(TimelineTest, ADirectorThatGoesOutOfPlayStops) {
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed);
        NewWorld();
        Build();
        director->Play();
        RunFrames(60);
        // Once the stage is destroyed, director and heard point to nothing that may be read. The
        // checks below use only the count and the crate.
        destroyed ? Find("Stage").Destroy() : Find("Stage").SetActive(false);
        RunFrames(1);
        EXPECT_EQ(stops, destroyed ? 0 : 1);
        EXPECT_THAT(Find("Crate").Position(), IsNear({5, 0, 2}, 0.05f));
    }
}

TEST_F(TimelineTest, AnOutputBoundWhilePlayingTakesOverAtOnceAndABadOneIsAnError) {
    director->Play();
    RunFrames(30);
    director->BindAnimationOutput(1, Find("Cart").Get<Animator>());
    RunFrames(30);
    // Bound after half a second, the cart is still at 2 after a whole one: it takes the clip's
    // place at the current time, counted from where it stood, and not just the movement since it
    // was bound.
    EXPECT_THAT(Find("Cart").Position(), IsNear({-5, 0, 2}, 0.01f));
    EXPECT_THAT(Find("Crate").Position(), IsNear({5, 0, 1}, 0.05f));  // let go where it had got to

    // Outputs are numbered like the tracks, from 0. There is no fourth one, and number 2 is the
    // track of signals, which takes no animator. Each is logged as an error and the show goes on.
    director->BindAnimationOutput(3, Find("Cart").Get<Animator>());
    director->BindAnimationOutput(2, Find("Cart").Get<Animator>());
    EXPECT_EQ(TakeErrors().size(), 2u);
    RunFrames(1);
    EXPECT_TRUE(director->IsPlaying());
}

TEST_F(TimelineTest, EachDirectorEditsItsOwnCopyOfTheTracksAndPlaysTheEditAfterARebuild) {
    Ref<AnimationClip> wide = Use<Content>().Load<AnimationClip>("open-wide");
    Ref<AnimationClip> half = Use<Content>().Load<AnimationClip>("open-half");
    TimelineDirector& other = Find<TimelineDirector>("Other");
    // Both directors now share one timeline, so an edit that reached the timeline itself would
    // show up in the other.
    other.SetTimeline(director->GetTimeline());

    director->Play();
    RunFrames(60);
    EXPECT_NEAR(LeafDegrees(), 90, 0.1f);
    TimelineClip& swing = director->Tracks()[0].clips[0];
    EXPECT_EQ(swing.DisplayName(), "Swing");
    ASSERT_TRUE(swing.IsAnimationClip());
    swing.SetAnimation(half);
    // The edit is made in the director's tracks; the rebuild puts it into the graph that is
    // playing, without going back to the start. A frame later the time is still within the swing,
    // and the leaf is at 45.
    director->RebuildGraph();
    RunFrames(1);
    EXPECT_NEAR(LeafDegrees(), 45, 0.1f);

    EXPECT_EQ(director->GetTimeline()->Tracks()[0].clips[0].Animation(), wide);
    EXPECT_EQ(other.Tracks()[0].clips[0].Animation(), wide);
    EXPECT_EQ(director->OutputCount(), 3u);
    EXPECT_EQ(director->Duration(), 2);
}

TEST_F(TimelineTest, MarkersReachTheReceiverInTimeOrderOncePassed) {
    director->Play();
    // The marker at 0 is delivered within Play itself, before any frame has run, and its second
    // call has started the other director.
    EXPECT_THAT(*heard, ElementsAre("Begin"));
    EXPECT_TRUE(Find<TimelineDirector>("Other").IsPlaying());
    // 59 frames end just before the marker at 1 second. The two after it lead to 61/60, clearly
    // past it, so rounding at exactly 1 does not decide the result.
    RunFrames(59);
    EXPECT_THAT(*heard, ElementsAre("Begin"));
    RunFrames(2);
    EXPECT_THAT(*heard, ElementsAre("Begin", "Middle"));
    // As a play script sees it.
    const FieldTable fields(*director);
    EXPECT_EQ(fields.Show("playing"), Shown("True"));
    EXPECT_NEAR(std::get<double>(*fields.Show("time")), 61.0 / 60, 1e-4);
    // Played again while playing, it begins anew from 0, so Begin is heard a second time and
    // Middle is not yet due.
    director->Play();
    RunFrames(1);
    EXPECT_THAT(*heard, ElementsAre("Begin", "Middle", "Begin"));
}

TEST_F(TimelineTest, BindingsAndTracksThatDoNotFitAreRefused) {
    // The show's file was added by Build, so it can be named here. The text stops inside the list
    // of bindings, and each case closes it in its own way.
    const std::string bound = "[{name: Box}, {name: Stage, TimelineDirector: {timeline: show, bindings: ";
    // Left without a track, Box goes to the first one, the door's, which needs an Animator; the
    // track of signals needs a SignalReceiver. The last case fails on the timeline itself, before
    // bindings matter.
    for (const auto& [scene, refusal] : std::vector<std::pair<std::string, std::string>>{
             {bound + "[{track: Lid, to: Box}]}}]", "the timeline has no track named \"Lid\""},
             {bound + "[{track: 5, to: Box}]}}]", "the timeline has no track 5"},
             {bound + "[Box]}}]", "expected \"Box\" to have an Animator"},
             {bound + "[{track: Cues, to: Box}]}}]", "expected \"Box\" to have a SignalReceiver"},
             {"[{TimelineDirector: {timeline: {tracks: [{clips: [], signals: []}]}}}]",
              "either clips or signals"},
         }) {
        SCOPED_TRACE(scene);
        EXPECT_THAT(Refusal(scene), testing::HasSubstr(refusal));
    }
}

}  // namespace
}  // namespace engine
