// Counts the heap allocations made on this thread while one of these is alive. The bench program replaces the
// global allocation operators to do it.
#pragma once

#include <cstdint>

namespace engine {

class AllocationCount {
public:
    AllocationCount();
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    int64_t Count() const;

private:
    int64_t start_;
};

}  // namespace engine
