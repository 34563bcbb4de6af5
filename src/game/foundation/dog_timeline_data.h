// The show-off timelines of one kind of dog, and which of them play in a loop.
#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/timeline/timeline.h"
#include "game/foundation/market_data.h"
#include "game/prelude.h"

namespace game {

class DogTimelineData final : public Asset {
public:
    game::MotionType Type = game::MotionType::SheepDog;
    std::vector<Ref<Timeline>> TimelineAssets;
    // Indices into TimelineAssets.
    std::vector<int> loopables;

    bool IsLoopable(int index) const;

    void Describe(FieldTable& table) override;
};

}  // namespace game
