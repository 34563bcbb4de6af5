// The base of every set piece that reacts to the runner, and the keys that can lock one.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

// A pickup that opens the triggers which list it. It stays collected through a revive.
class Key final : public Component {
public:
    bool IsCollected() const { return isCollected_; }
    void Collect();

    void Describe(FieldTable& table) override;

private:
    bool isCollected_ = false;
};

// It sits on an object with a trigger collider, and is fired by the collision router of whoever enters.
// Most subclasses read:
//
//     void BellTrigger::OnTrigger(SceneObject& entrant) {
//         if (!Admit(entrant)) return;
//         bell->Ring();
//     }
//
// One that acts even when it is locked or spent calls Trigger::OnTrigger in place of Admit.
class Trigger : public Component {
public:
    // False lets the rivals of the bonus level fire it as well.
    virtual bool isPlayerOnlyTrigger() const { return true; }
    virtual void OnTrigger(SceneObject& entrant);
    // True when the exit is accepted.
    virtual bool TriggerExit(SceneObject& leaver);

    // Fired since it started, or since the last revive.
    bool isTriggered() const { return isTriggered_; }
    // An exit has been accepted since it last fired.
    bool isTriggerExited() const { return isTriggerExited_; }

    void Describe(FieldTable& table) override;
    // The bounds of its collider, in green.
    void DrawMarkers(Markers& markers) const override;

protected:
    Trigger() = default;

    void OnStart() override;
    // An override calls this first, and then puts its set piece back.
    virtual void OnRevive();

    // Applies the entry rules of this class. False when they refuse the entry.
    [[nodiscard]] bool Admit(SceneObject& entrant);

    bool hasKey = false;
    bool isLocked = false;
    bool isTriggered_ = false;
    bool isTriggerExited_ = false;
    // The last entrant, refused or not.
    Ref<SceneObject> player;

private:
    std::vector<Ref<Key>> keys;
    bool triggerOnce = false;
};

}  // namespace game
