// The trace file: one JSON object a line, so that a diff shows where two runs part.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

namespace playtest {

class Trace {
public:
    explicit Trace(const std::filesystem::path& file);

    void Write(uint64_t frame, const engine::JournalEntry& entry);
    // Fails if anything could not be written.
    void Finish();

private:
    std::filesystem::path file_;
    std::ofstream out_;
};

}  // namespace playtest
