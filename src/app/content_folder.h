#pragma once

#include <filesystem>

namespace app {

// The content/ folder of the tree that this program was built from.
std::filesystem::path DefaultContentFolder();

}  // namespace app
