#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/timeline/timeline_director.h"
#include "game/level/dog_timeline.h"
#include "support/world_test.h"

namespace game {
namespace {

// Show-off timelines of one clip each, for any dog; the second of the sheep dog's plays in a loop.
constexpr const char* kSheepShows = R"(
type: DogTimelineData
Type: SheepDog
TimelineAssets:
  - {tracks: [{clips: [{name: Jumping, animation: {length: 1}}]}]}
  - {tracks: [{clips: [{name: Walking, animation: {length: 2}}]}]}
loopables: [1]
)";
constexpr const char* kShows = R"(
type: DogTimelineData
TimelineAssets: [{tracks: [{clips: [{name: Jumping, animation: {length: 1}}, {name: Eating, start: 1, animation: {length: 1}}]}]}]
)";

// A market dog with a model of its own, which shows off if `shows`.
std::string Dog(const std::string& name, bool shows) {
    return Text("type: MarketItemData\nType: Dog\nsceneObject: {name: ", name, ", Animator: {}}\n",
                "DogTimelineAnimations: {HasTimelineAnimation: ", shows ? "true" : "false",
                ", MotionType: Dalmatian, DalmatianAnimations: {Jumping: pup-jump, Eating: pup-eat}}\n");
}

// The rig, beside a runner that stands still unless the test moves it.
constexpr const char* kRig = R"(
- {name: Runner, tag: Player, at: [5, 1, 0]}
- name: Show
  TimelineDirector: {}
  DogTimeline:
    {DogProxy: showing, DalmatianData: shows, DancingData: shows, SheepDogData: sheep-shows, motionParent: Spot,
     placementParent: Place, sheepDog: {name: SheepDog, Animator: {}}}
  children:
    - name: Place
      children: [{name: Spot, at: [1, 0, 0]}]
)";

class DogTimelineTest : public WorldTest {
protected:
    // The market list holds the dogs named, each owning show-off clips or not.
    void AddContent(const std::vector<std::pair<std::string, bool>>& dogs) {
        AddFile("data/sheep-shows.yaml", kSheepShows);
        AddFile("data/shows.yaml", kShows);
        AddFile("animation/pup-jump.yaml", "length: 0.5");
        AddFile("animation/pup-eat.yaml", "length: 0.5");
        std::string list = "type: MarketItemListData\nSerializedData: [";
        for (const auto& [name, shows] : dogs) {
            AddFile(Text("data/", name, ".yaml"), Dog(name, shows));
            list += name + ", ";
        }
        AddFile("data/showing.yaml", list + "]");
    }

    // The show that started: the name of the dog made at the spot.
    std::string StartShow() {
        LoadScene(kRig);
        RunSeconds(DogTimeline::kStartDelay + 0.1);
        SceneObject& spot = Find("Spot");
        return spot.ChildCount() == 1 ? spot.Child(0).Name() : "none";
    }

    TimelineDirector& Director() { return Find<TimelineDirector>("Show"); }
};

struct Odds {
    const char* name;
    std::vector<std::pair<std::string, bool>> dogs;
    double sheepDogShare;
};

TEST_F(DogTimelineTest, TheSheepDogShowsOffByTheOddsOfTheShowingDogs) {
    constexpr int kShows = 160;
    const Odds cases[] = {
        {"no dog that shows off", {{"Plain", false}}, 1},
        {"one", {{"Plain", false}, {"Spotty", true}}, 0.5},
        {"four",
         {{"Spotty", true}, {"Plain", false}, {"Curly", true}, {"Patch", true}, {"Dotty", true}},
         0.25},
    };
    for (const Odds& odds : cases) {
        SCOPED_TRACE(odds.name);
        NewWorld();
        AddContent(odds.dogs);
        std::map<std::string, int> shown;
        for (int i = 0; i < kShows; ++i) ++shown[StartShow()];
        EXPECT_NEAR(shown["SheepDog"] / double(kShows), odds.sheepDogShare, 0.1);
        EXPECT_EQ(shown["Plain"], 0);
        EXPECT_EQ(shown["none"], 0);
        for (const auto& [name, shows] : odds.dogs) {
            if (shows) {
                EXPECT_GT(shown[name], 0) << name;
            }
        }
    }
}

TEST_F(DogTimelineTest, AShowingDogPlaysItsOwnClipsInItsOwnCopyOfTheTimeline) {
    AddContent({{"Spotty", true}});
    std::string dog;
    while ((dog = StartShow()) == "SheepDog") {
    }
    ASSERT_EQ(dog, "Spotty");
    const std::vector<TimelineClip>& clips = Director().Tracks().at(0).clips;
    EXPECT_EQ(clips.at(0).Animation()->Name(), "pup-jump");
    EXPECT_EQ(clips.at(1).Animation()->Name(), "pup-eat");
    // The shared timeline keeps its clips.
    for (const TimelineClip& clip : Director().GetTimeline()->Tracks().at(0).clips) {
        EXPECT_THAT(clip.Animation()->Name(), testing::Not(testing::StartsWith("pup-")));
    }
    EXPECT_TRUE(Director().IsPlaying());
    // Placed a little below the runner, and the dog at its spot beside it.
    EXPECT_THAT(Find("Place").Position(), IsNear({5, 0.85f, 0}));
    EXPECT_THAT(Find("Spotty").Position(), IsNear({6, 0.85f, 0}));
}

TEST_F(DogTimelineTest, ALoopableShowLoopsUntilTheRunnerHasGoneMoreThanThreeUnits) {
    AddContent({});
    int looped = 0, ended = 0;
    for (int i = 0; i < 12; ++i) {
        StartShow();
        const bool loopable = Director().Duration() == 2;
        EXPECT_EQ(Director().extrapolation == DirectorWrap::Loop, loopable);
        RunSeconds(2.5);
        EXPECT_EQ(Director().IsPlaying(), loopable);
        ++(loopable ? looped : ended);

        // It watches once a second of real time.
        Find("Runner").SetPosition({7.9f, 1, 0});
        RunSeconds(1.1);
        EXPECT_TRUE(Find("Show").IsActive());
        Find("Runner").SetPosition({8.1f, 1, 0});
        RunSeconds(1.1);
        EXPECT_FALSE(Find("Show").IsActive());
    }
    EXPECT_GT(looped, 0);
    EXPECT_GT(ended, 0);
}

}  // namespace
}  // namespace game
