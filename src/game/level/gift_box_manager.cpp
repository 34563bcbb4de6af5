/*
 * Shows every child box and adds the same listener to each one's event list. Whichever list fires
 * first marks the gift as taken and hides all the boxes together, so the others go with the one
 * that was taken.
 */
#include "game/level/gift_box_manager.h"

#include "game/level/triggers/event_triggers.h"

namespace game {

void GiftBoxManager::ActivateGiftBoxes() {
    isCollected_ = false;
    for (const Ref<SceneObject>& box : Object().Children()) {
        box->SetActive(true);
        box->Get<EventListTrigger>()->eventList.Add(this, &GiftBoxManager::OnCollected);
    }
}

void GiftBoxManager::OnCollected() {
    isCollected_ = true;
    for (const Ref<SceneObject>& box : Object().Children()) box->SetActive(false);
}

void GiftBoxManager::Describe(FieldTable& table) {
    SingletonBehaviour::Describe(table);
    table.State("IsCollected", isCollected_);
    table.Operation("ActivateGiftBoxes", this, &GiftBoxManager::ActivateGiftBoxes);
    table.Operation("OnCollected", this, &GiftBoxManager::OnCollected);
}

}  // namespace game
