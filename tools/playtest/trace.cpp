/*
 * Turns journal entries into JSON lines, with a stream error surfacing as a Failure in Finish.
 */
#include "playtest/trace.h"

#include <nlohmann/json.hpp>

#include "playtest/script.h"

namespace playtest {

Trace::Trace(const std::filesystem::path& file) : file_(file), out_(file) {
    // Flushing at once makes a file that did not open fail here, not after the run.
    Finish();
}

void Trace::Write(uint64_t frame, const engine::JournalEntry& entry) {
    nlohmann::ordered_json line{{"frame", frame}, {"kind", engine::Text(entry.kind)}, {"name", entry.name}};
    if (!entry.value.empty()) line["value"] = entry.value;
    // Bytes that are not UTF-8 are replaced, as dump would otherwise throw.
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

void Trace::Finish() {
    if (!out_.flush()) throw Failure("cannot write the trace to " + file_.string());
}

}  // namespace playtest
