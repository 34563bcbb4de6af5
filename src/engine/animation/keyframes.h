// A value of up to four numbers that changes over the length of a clip.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/core/math.h"

namespace engine {

using KeyValue = std::array<float, 4>;

constexpr KeyValue ToKey(Vec3 v) {
    return {v.x, v.y, v.z};
}
constexpr KeyValue ToKey(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
constexpr Vec3 ToVec3(KeyValue value) {
    return {value[0], value[1], value[2]};
}
constexpr Quat ToQuat(KeyValue value) {
    return {value[0], value[1], value[2], value[3]};
}

class Keyframes {
public:
    // A smooth curve never overshoots its keys, and eases out of and into the ends unless it loops.
    enum class Shape { Smooth, Linear, Stepped };

    Keyframes() = default;
    // At least one key, by fraction of the clip. A loop leads from its last key back to its first.
    Keyframes(const std::map<float, KeyValue>& keys, Shape shape, bool loops);

    // A key's slope is the rise of each number per unit of `at`.
    struct Key {
        float at;
        KeyValue value;
        KeyValue slope{};
    };

    bool IsEmpty() const { return keys_.empty(); }
    KeyValue At(float fraction) const;
    // In order of `at`; a loop has its first key again at the end, one later.
    const std::vector<Key>& Keys() const { return keys_; }
    Shape GetShape() const { return shape_; }

private:
    void SetSlopes();

    std::vector<Key> keys_;
    Shape shape_ = Shape::Smooth;
    bool loops_ = false;
};

}  // namespace engine
