#include "support/full_disk.h"

#include <stdexcept>

namespace engine {

// A write past the limit fails with EFBIG once the signal that it raises is ignored.
FullDisk::FullDisk() {
    if (getrlimit(RLIMIT_FSIZE, &before_) != 0) throw std::runtime_error("cannot read the file size limit");
    signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = before_;
    none.rlim_cur = 0;
    if (setrlimit(RLIMIT_FSIZE, &none) != 0) throw std::runtime_error("cannot limit the size of files");
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signalBefore_);
}

}  // namespace engine
