// The show-off at a level's start: a market dog that owns show-off clips, or else the sheep dog, is put next
// to the runner and plays one of its timelines until the runner has moved away.
#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/timeline/timeline_director.h"
#include "game/prelude.h"

namespace game {

class DogTimelineData;
class MarketItemData;
class MarketItemListData;

class DogTimeline final : public Component {
public:
    // How far the runner runs from where the show began before the rig hides.
    static constexpr float kLeaveDistance = 3;  // metres
    static constexpr float kStartDelay = 1;     // seconds of game time
    static constexpr float kWatchInterval = 1;  // seconds of real time

    void Describe(FieldTable& table) override;

private:
    void OnStart() override;
    Routine Show();
    // Chooses the dog, sets up the director for it and answers its template.
    Ref<Template> ChooseShow(const std::vector<Ref<MarketItemData>>& showingDogs);
    // The director's timeline k of the data, looping when the data says so.
    void AssignTimeline(const DogTimelineData& data, int k);

    Ref<MarketItemListData> DogProxy;
    Ref<DogTimelineData> DalmatianData;
    Ref<DogTimelineData> DancingData;
    Ref<DogTimelineData> SheepDogData;
    Ref<SceneObject> motionParent;     // where the dog is made, and its parent
    Ref<SceneObject> placementParent;  // put under the runner as the show starts
    Ref<Template> sheepDog;
    float offset = 0.15f;  // metres below the runner's position

    Ref<TimelineDirector> playableDirector;
};

}  // namespace game
