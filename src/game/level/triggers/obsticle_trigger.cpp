/*
 * The slide zone and the obstacle meet in the Player: entering the zone stores the obstacle in
 * SlidableObsticle, and leaving it clears that again. A hit goes to the player's OnObstacle, while
 * a slide is reported to OnObsticleSlided, which disables the collider. A revive enables the
 * collider again and sets the animator's reset trigger.
 */
#include "game/level/triggers/obsticle_trigger.h"

#include "engine/animation/animator.h"
#include "engine/content/field_table.h"
#include "engine/navigation/obstacle.h"
#include "engine/physics/collider.h"
#include "game/player/player.h"

namespace game {
namespace {

constexpr ParameterId kHit{"Hit"};
constexpr ParameterId kReset{"Reset"};

}  // namespace

// --- ObsticleSlideZoneTrigger

void ObsticleSlideZoneTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    // A zone with no obstacle assigned leaves the player's current value alone.
    if (ObsticleTrigger) entrant.Get<Player>()->SlidableObsticle = ObsticleTrigger;
}

bool ObsticleSlideZoneTrigger::TriggerExit(SceneObject& leaver) {
    if (!Trigger::TriggerExit(leaver)) return false;
    if (ObsticleTrigger) leaver.Get<Player>()->SlidableObsticle = nullptr;
    return true;
}

void ObsticleSlideZoneTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Field("ObsticleTrigger", ObsticleTrigger);
}

// --- ObsticleTrigger

void ObsticleTrigger::OnStart() {
    Trigger::OnStart();
    // A zone that is placed but not in use is switched off here, and OnRevive tests UseSlideZone
    // too, so it stays off.
    if (HasSlideZone() && !UseSlideZone) SlideZone->Object().SetActive(false);
    // Kept for OnRevive, so that a navigation obstacle that began disabled is not switched on
    // there.
    if (const auto obstacle = Sibling<NavigationObstacle>())
        navigationObstacleEnabled = obstacle->IsEnabled();
}

void ObsticleTrigger::OnTrigger(engine::SceneObject& entrant) {
    if (!Admit(entrant)) return;
    entrant.Get<Player>()->OnObstacle();
    if (const Ref<Animator> animator = Sibling<Animator>()) animator->SetTrigger(kHit);
    SetInTheDogsWay(false);
}

void ObsticleTrigger::OnObsticleSlided() {
    // The collider goes off so that the rest of the slide cannot count as a hit.
    Sibling<Collider>()->SetEnabled(false);
    OnObsticlePassed();
}

void ObsticleTrigger::OnObsticlePassed() {
    if (DisableObsticle) SetInTheDogsWay(false);
}

void ObsticleTrigger::SetInTheDogsWay(bool inTheWay) {
    // The navigation obstacle is optional; without one this does nothing.
    if (const auto obstacle = Sibling<NavigationObstacle>()) obstacle->SetEnabled(inTheWay);
}

void ObsticleTrigger::OnRevive() {
    Trigger::OnRevive();
    Sibling<Collider>()->SetEnabled(true);
    if (HasSlideZone() && UseSlideZone) SlideZone->Object().SetActive(true);
    if (DisableObsticle) SetInTheDogsWay(navigationObstacleEnabled);
    // Set at every revive, whether or not the obstacle was hit.
    if (const Ref<Animator> animator = Sibling<Animator>()) animator->SetTrigger(kReset);
}

void ObsticleTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Field("DisableObsticle", DisableObsticle);
    table.Field("SlideZone", SlideZone);
    table.Field("UseSlideZone", UseSlideZone);
    table.Field("AutoNamePrefix", AutoNamePrefix);
}

}  // namespace game
