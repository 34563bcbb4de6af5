// Gives the current world its storage, its settings and a local stand-in for each outside service.
#pragma once

#include <filesystem>

namespace platform {

// With an empty `saveFolder` no file is read or written.
void ProvideLocalServices(const std::filesystem::path& saveFolder, bool launchesBrowser);

}  // namespace platform
