// A new, empty folder that goes away with its owner: the save folder of a script or a test.
#pragma once

#include <filesystem>

namespace platform {

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace platform
