// Reading the settings file.
#pragma once

#include <filesystem>

#include "platform/settings.h"

namespace platform {

// A file that is not there changes nothing. Nor does one with a mistake, which is logged with its line.
void ReadSettingsFile(const std::filesystem::path& file, Settings& settings);

}  // namespace platform
