/*
 * Builds a journal reader that writes an entry as one line, "kind: name = value", or "kind: name"
 * when the value is empty.
 */
#include "app/console.h"

#include <iostream>

namespace app {

engine::Journal::Reader ConsoleReader(bool verbose) {
    using engine::EntryKind;
    // Captured by copy, since the reader outlives this call.
    return [verbose](const engine::JournalEntry& entry) {
        if (!verbose && entry.kind != EntryKind::Warning && entry.kind != EntryKind::Error) return;
        std::cerr << engine::Text(entry.kind, ": ", entry.name, entry.value.empty() ? "" : " = ", entry.value,
                                  '\n');
    };
}

}  // namespace app
