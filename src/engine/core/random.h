// Seeded random numbers, the same on every machine.
#pragma once

#include <cstdint>

namespace engine {

class RandomNumbers {
public:
    explicit RandomNumbers(uint64_t seed) : state_(seed) {}

    // Both ends included.
    float Float(float min, float max);
    // From `min` up to but without `limit`; `min` when there is no such number.
    int Int(int min, int limit);

private:
    uint64_t Next();

    uint64_t state_;
};

// The current world's generator. Mere decoration (particles, noise) keeps a generator of its own, so that a
// run is the same with and without a picture.
RandomNumbers& Random();

}  // namespace engine
