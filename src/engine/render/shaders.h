// The source texts of the programs that draw the world.
#pragma once

#include <string>

#include "engine/render/graphics.h"

namespace engine {

struct ShaderSource {
    std::string vertex;
    std::string fragment;
};

ShaderSource SourceOf(ShaderVariant variant);

}  // namespace engine
