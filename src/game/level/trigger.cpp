/*
 * Keeps the entry and exit rules that set pieces share. An entry first checks the keys, then
 * whether the trigger is spent, and leaves its verdict in isLocked, which Admit and TriggerExit
 * read. A revive clears the record, so a spent trigger can fire again.
 */
#include "game/level/trigger.h"

#include "engine/content/field_table.h"
#include "engine/physics/collider.h"
#include "engine/render/markers.h"
#include "game/level/revive_manager.h"

namespace game {
namespace {

constexpr Color kZoneColor{0, 1, 0, 1};

}  // namespace

void Key::Collect() {
    isCollected_ = true;
    Object().SetActive(false);
}

void Key::Describe(FieldTable& table) {
    Component::Describe(table);
    table.State("IsCollected", isCollected_);
}

void Trigger::OnStart() {
    if (hasKey) isLocked = true;
    if (ReviveManager::Instance) ReviveManager::Instance->OnRevive.Add(this, &Trigger::OnRevive);
}

void Trigger::OnTrigger(SceneObject& entrant) {
    player = entrant;
    if (hasKey) {
        // Worked out afresh at each entry, so keys collected since the last one count. With hasKey
        // set and no keys listed, the test holds and the trigger opens.
        isLocked = !std::ranges::all_of(keys, &Key::IsCollected);
        if (isLocked) Log("Keys not collected");
    }

    if (isLocked) {
        Log("Should return");
    } else if (isTriggered_ && triggerOnce) {
        // With triggerOnce, the first entry is accepted and the second ends here, refused. The
        // lock then refuses exits too.
        isLocked = true;
    } else {
        isTriggered_ = true;
        isTriggerExited_ = false;
    }
}

bool Trigger::Admit(SceneObject& entrant) {
    // The qualified name matters: a virtual call would come back to the subclass's override, which
    // calls Admit, without end.
    Trigger::OnTrigger(entrant);
    return !isLocked;
}

bool Trigger::TriggerExit(SceneObject&) {
    if (isLocked || (isTriggerExited_ && triggerOnce)) return false;
    isTriggerExited_ = true;
    return true;
}

void Trigger::OnRevive() {
    isTriggered_ = false;
    isTriggerExited_ = false;
    isLocked = hasKey;
    Log("On revive from : ", Object().Name());
}

void Trigger::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("hasKey", hasKey);
    table.Field("keys", keys);
    table.Field("triggerOnce", triggerOnce);
    table.State("isTriggered", isTriggered_);
    table.State("isTriggerExited", isTriggerExited_);
    table.State("isLocked", isLocked);
}

void Trigger::DrawMarkers(Markers& markers) const {
    const Ref<Collider> zone = Object().Get<Collider>();
    if (!zone) return;
    const Bounds bounds = zone->WorldBounds();
    markers.WireBox(bounds.Center(), bounds.Size(), kZoneColor);
}

}  // namespace game
