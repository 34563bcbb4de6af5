// How an animator's parameters are addressed.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/content/codec.h"

namespace engine {

enum class ParameterKind { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

inline EnumNames NamesOf(ParameterKind) {
    return {"", "Float", "", "Int", "Bool", "", "", "", "", "Trigger"};
}

// A parameter's identifier. A name converts to one; code that runs every frame computes it once:
//     constexpr ParameterId kSpeed = "Speed";
class ParameterId {
public:
    constexpr ParameterId() : ParameterId("") {}
    constexpr ParameterId(const char* name) : ParameterId(std::string_view(name)) {}
    ParameterId(const std::string& name) : ParameterId(std::string_view(name)) {}
    constexpr ParameterId(std::string_view name) {
        for (const char letter : name) hash_ = (hash_ ^ static_cast<uint8_t>(letter)) * kHashPrime;
        std::copy_n(name.begin(), std::min(name.size(), name_.size() - 1), name_.begin());
    }

    // For messages; a very long name is cut short.
    constexpr std::string_view Name() const { return name_.data(); }

    friend constexpr bool operator==(const ParameterId& a, const ParameterId& b) {
        return a.hash_ == b.hash_;
    }

private:
    static constexpr uint64_t kHashPrime = 0x100000001b3;  // FNV-1a

    uint64_t hash_ = 0xcbf29ce484222325;
    std::array<char, 32> name_{};
};

template <>
struct Codec<ParameterId> {
    static void Read(ParameterId& id, const Node& node, Reader&) { id = node.Scalar("a parameter's name"); }
};

}  // namespace engine
