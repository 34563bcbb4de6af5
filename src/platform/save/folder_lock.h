// Keeps a save folder to one copy of the game at a time: two games writing one save would each put their
// own progress over the other's, key by key, and leave a mixture that neither of them played.
#pragma once

#include <filesystem>

namespace platform {

class FolderLock {
public:
    // Makes the folder if there is none. Never blocks; the lock goes with the process, however it ends.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    // False while another copy of the game holds the folder.
    bool IsOurs() const { return isOurs_; }

private:
    int descriptor_ = -1;
    bool isOurs_ = false;
};

}  // namespace platform
