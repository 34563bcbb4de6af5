#include "platform/save/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

constexpr const char* kLockFile = "zoomies.lock";

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code unknown;
    std::filesystem::create_directories(folder, unknown);
    descriptor_ = open((folder / kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A folder in which no lock can be made cannot be saved in either; the first write says so.
    if (descriptor_ < 0) {
        isOurs_ = true;
        return;
    }
    int result;
    do {
        result = flock(descriptor_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    isOurs_ = result == 0 || errno != EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace platform
