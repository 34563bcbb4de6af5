/*
 * Takes a component through waking, going live, going idle and dying. Refresh compares the flags
 * with the object's activity and the enabled switch and calls the hooks that are due. Destroy only
 * marks the component and queues it with the World, while Retire runs the closing hooks.
 */
#include "engine/scene/component.h"

#include "engine/content/field_table.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

void Component::Destroy() {
    if (std::exchange(destroyed_, true)) return;
    World::Current().doomedComponents_.push_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object_->IsActive()) {
        LogWarning(Label(), ": a routine cannot start on an inactive object");
        return {};
    }
    hasStartedRoutines_ = true;
    return World::Current().routines_.Start(this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (hasStartedRoutines_) World::Current().routines_.StopAllOf(*this);
}

std::string Component::Label() const {
    return Text(object_->Path(), " (", Referable::Label(), ")");
}

void Component::Describe(FieldTable& table) {
    table.Field("enabled", enabled_);
    table.Operation("SetEnabled", this, &Component::SetEnabled);
}

void Component::Refresh() {
    if (!object_->IsActive()) {
        StopAllRoutines();
    } else if (!destroyed_ && !std::exchange(woken_, true)) {
        Guarded(this, [this] { OnWake(); });
    }

    // Waking may have changed either switch.
    const bool live = enabled_ && woken_ && object_->IsActive();
    if (live == live_ || (live && destroyed_)) return;
    // Set before the hook runs, so that a Refresh from inside it finds the new state and does not
    // announce it again.
    live_ = live;
    if (live) World::Current().Admit(*this);
    Guarded(this, [this] { live_ ? OnEnabled() : OnDisabled(); });
}

void Component::Retire() {
    destroyed_ = true;
    // Each flag is cleared before its hook is called, so a repeated Retire does not run the hooks
    // twice.
    if (std::exchange(live_, false)) Guarded(this, [this] { OnDisabled(); });
    if (std::exchange(woken_, false)) Guarded(this, [this] { OnDestroyed(); });
    StopAllRoutines();
}

bool Component::TakesHooks() const {
    return live_ && !destroyed_ && !object_->IsDestroyed();
}

}  // namespace engine
