/*
 * Stages a dog's show below the runner. The routine waits, places the stage, lets ChooseShow pick
 * a dog and set up its timeline, binds the dog to the director and plays. It then watches the
 * runner and switches the object off once the runner has moved away. ChooseShow and AssignTimeline
 * work on `playableDirector`, so the routine has to set it before it calls them.
 */
#include "game/level/dog_timeline.h"

#include "engine/animation/animator.h"
#include "engine/content/field_table.h"
#include "game/foundation/data_asset.h"
#include "game/foundation/dog_timeline_data.h"
#include "game/foundation/market_data.h"

namespace game {
namespace {

constexpr std::string_view kPlayerTag = "Player";

}  // namespace

void DogTimeline::OnStart() {
    StartRoutine(Show());
}

Routine DogTimeline::Show() {
    co_await Seconds(kStartDelay);
    co_await NextStep();

    const Ref<SceneObject> runner = World::Current().Stage().FindTagged(kPlayerTag);
    // Without a runner nothing is played, and the object stays active.
    if (!runner) co_return;
    // A positive offset puts the stage below the runner's position.
    placementParent->SetPosition(runner->Position() - kUp * offset);
    playableDirector = Sibling<TimelineDirector>();

    std::vector<Ref<MarketItemData>> showingDogs;
    for (const Ref<MarketItemData>& item : DogProxy->Data()) {
        // Empty entries in the data are skipped.
        if (item && item->DogTimelineAnimations.HasTimelineAnimation) showingDogs.push_back(item);
    }
    const Ref<Template> chosen = ChooseShow(showingDogs);

    // Comes after ChooseShow, which changes the timeline and its clips, and before the binding and
    // Play, which need the graph built from them.
    playableDirector->RebuildGraph();
    if (chosen) {
        SceneObject& dog = chosen->Instantiate(motionParent->Position(), Quat{}, motionParent);
        playableDirector->BindAnimationOutput(0, dog.Get<Animator>());
    }
    playableDirector->Play();

    // Measured in a straight line from where the runner stood as the show began, so running in
    // circles nearby does not end it.
    const Vec3 start = runner->Position();
    while (Distance(runner->Position(), start) <= kLeaveDistance) co_await RealSeconds(kWatchInterval);
    Object().SetActive(false);
}

Ref<Template> DogTimeline::ChooseShow(const std::vector<Ref<MarketItemData>>& showingDogs) {
    const int n = static_cast<int>(showingDogs.size());
    const float r = Random().Float(0, 1);
    // The sheep dog's chance. With four other dogs it is 0.25, and each of them gets 0.75 / 4 =
    // 0.1875. A single other dog would give 1 / 1 and hardly ever appear, hence the fixed half.
    const float p = n == 1 ? 0.5f : 1.0f / static_cast<float>(n);
    // With no other dog the sheep dog is certain, and the pick below never has to index an empty
    // list.
    if (n == 0 || r < p) {
        AssignTimeline(*SheepDogData, Random().Int(0, static_cast<int>(SheepDogData->TimelineAssets.size())));
        return sheepDog;
    }

    MarketItemData& item = *showingDogs[Random().Int(0, n)];
    // Every motion type other than Dalmatian takes its timelines from the dancing data.
    const DogTimelineData& data =
        item.DogTimelineAnimations.MotionType == MotionType::Dalmatian ? *DalmatianData : *DancingData;
    const AnimationDictionary& clips = item.DogTimelineAnimations.GetAnimations();
    const int k = Random().Int(0, static_cast<int>(data.TimelineAssets.size()));
    // Has to come before the loop, which changes the clips on the director's tracks.
    AssignTimeline(data, k);
    // The timelines are written for any dog; this one's own clips take the place of those of the same name.
    for (TimelineTrack& track : playableDirector->Tracks()) {
        for (TimelineClip& clip : track.clips) {
            const Ref<AnimationClip>* own = clips.Find(clip.DisplayName());
            // Clips without a match by name keep their animation, and a clip of another kind is
            // left alone even if its name matches.
            if (own && clip.IsAnimationClip()) clip.SetAnimation(*own);
        }
    }
    return item.SceneObject();
}

void DogTimeline::AssignTimeline(const DogTimelineData& data, int k) {
    if (k >= static_cast<int>(data.TimelineAssets.size())) return;  // the data has no timelines
    // Only ever switches looping on; otherwise the director keeps the wrap mode it has.
    if (data.IsLoopable(k)) playableDirector->extrapolation = DirectorWrap::Loop;
    playableDirector->SetTimeline(data.TimelineAssets[k]);
}

void DogTimeline::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Required("DogProxy", DogProxy);
    table.Required("DalmatianData", DalmatianData);
    table.Required("DancingData", DancingData);
    table.Required("SheepDogData", SheepDogData);
    table.Required("motionParent", motionParent);
    table.Required("placementParent", placementParent);
    table.Required("sheepDog", sheepDog);
    table.Field("offset", offset);
    table.State("playableDirector", playableDirector);
}

}  // namespace game
