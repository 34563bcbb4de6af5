/*
 * Passes each journal entry to the readers in the order they were added, and turns caught
 * exceptions into error lines.
 */
#include "engine/core/log.h"

namespace engine {

void Journal::Record(EntryKind kind, std::string_view name, std::string_view value) const {
    for (const auto& reader : readers_) reader({kind, name, value});
}

void LogFailure(Ref<const Referable> culprit, const std::exception& failure) {
    LogError(culprit ? culprit->Label() : "(destroyed)", ": ", failure.what());
}

}  // namespace engine
