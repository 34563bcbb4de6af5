// A drawn frame, read back from the graphics device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // row by row from the bottom, like screen positions

    Color At(int x, int y) const;
    // Throws when the file cannot be written.
    void SaveAsPng(const std::filesystem::path& file) const;
};

}  // namespace engine
