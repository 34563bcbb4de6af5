// A disk that takes no more bytes while this lives: every write to a file fails, as when the disk is full.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace engine {

class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit before_{};
    void (*signalBefore_)(int) = SIG_DFL;
};

}  // namespace engine
