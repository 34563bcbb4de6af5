#include "engine/core/random.h"

#include "engine/core/math.h"

namespace engine {

float RandomNumbers::Float(float min, float max) {
    constexpr int kBits = 24;  // all that a float holds exactly
    const float fraction = static_cast<float>(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
    return std::clamp(Lerp(min, max, fraction), std::min(min, max), std::max(min, max));
}

int RandomNumbers::Int(int min, int limit) {
    if (limit <= min) return min;
    const auto count = static_cast<uint64_t>(int64_t{limit} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

// The standard library's distributions differ between implementations, hence this small mixer.
uint64_t RandomNumbers::Next() {
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

}  // namespace engine
