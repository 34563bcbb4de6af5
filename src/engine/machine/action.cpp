/*
 * Passes an action's requests on to the machine that owns it, and checks event names while content
 * is read.
 */
#include "engine/machine/action.h"

#include "engine/machine/state_machine.h"

namespace engine {

void Codec<MachineEvent>::Read(MachineEvent& event, const Node& node, Reader& reader) {
    if (SaysNone(node)) return;
    const auto* machine = dynamic_cast<const StateMachine*>(&reader.Subject());
    // When the subject being read is not a machine, only the global events are known.
    std::vector<std::string_view> known = machine ? machine->KnownEvents() : std::vector<std::string_view>();
    known.insert(known.end(), GlobalEvents().begin(), GlobalEvents().end());
    event.name = node.Scalar("an event's name");
    if (std::ranges::count(known, event.name) == 0) node.FailUnknown("event", known);
}

SceneObject& Action::Owner() const {
    return machine_->Object();
}

void Action::Finish() {
    // The flag is set before the machine looks at it. Inside a hook the machine does not move on
    // yet; it checks again after its hooks.
    if (entered_ && !std::exchange(finished_, true)) machine_->MoveOnIfFinished();
}

void Action::Send(std::string_view event) const {
    machine_->SendEvent(event);
}

RoutineHandle Action::StartRoutine(Routine routine) const {
    return machine_->StartRoutine(std::move(routine));
}

std::string Action::Label() const {
    return Text(Owner().Path(), " (", Referable::Label(), ")");
}

}  // namespace engine
