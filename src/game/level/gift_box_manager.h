// The gift boxes hidden in a level, of which the runner may take one.
#pragma once

#include "game/foundation/singleton_behaviour.h"

namespace game {

// Each child is a box with an EventListTrigger.
class GiftBoxManager final : public SingletonBehaviour<GiftBoxManager> {
public:
    bool IsCollected() const { return isCollected_; }

    void ActivateGiftBoxes();
    void OnCollected();

    void Describe(FieldTable& table) override;

private:
    bool isCollected_ = false;
};

}  // namespace game
