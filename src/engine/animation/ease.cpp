#include "engine/animation/ease.h"

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;  // swings out by a tenth
constexpr float kElasticPeriod = 0.3f;      // as a share of the whole

// The "In" form of each family, in the enumeration's order. The other two forms are its mirror images.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod); },
};

enum Form { kIn, kOut, kInOut, kFormCount };

}  // namespace

float Eased(Ease ease, float fraction) {
    if (ease == Ease::Linear || fraction <= 0 || fraction >= 1) return Clamp01(fraction);
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies[index / kFormCount];
    if (index % kFormCount == kIn) return in(fraction);
    if (index % kFormCount == kOut) return 1 - in(1 - fraction);
    return fraction < 0.5f ? in(2 * fraction) / 2 : 1 - in(2 - 2 * fraction) / 2;
}

}  // namespace engine
