/*
 * Matches a signal by its exact name against the reactions that content lists, and invokes the
 * calls of those that match, in list order.
 */
#include "engine/timeline/signal_receiver.h"

#include <algorithm>

#include "engine/content/field_table.h"
#include "engine/scene/scene_object.h"

namespace engine {

void SignalReceiver::React(std::string_view signal) {
    if (!HasReaction(signal)) {
        return LogWarning(Object().Path(), ": the signal receiver has no reaction to \"", signal, '"');
    }
    // By index: a call may itself send a signal here.
    for (size_t i = 0; i < reactions_.size(); ++i) {
        // Reactions may share a signal, so the loop goes on after a match.
        if (reactions_[i].signal == signal) reactions_[i].calls.Invoke();
    }
}

bool SignalReceiver::HasReaction(std::string_view signal) const {
    return std::ranges::any_of(reactions_, [signal](const Reaction& one) { return one.signal == signal; });
}

void SignalReceiver::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("reactions", reactions_);
}

void SignalReceiver::Reaction::Describe(FieldTable& table) {
    table.Required("signal", signal);
    table.Field("calls", calls);
}

}  // namespace engine
