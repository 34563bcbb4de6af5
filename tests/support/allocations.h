#pragma once

#include <cstddef>

// How often this process has called operator new so far.
size_t AllocationCount();
