/*
 * Turns sparse keys into a value for any moment of a clip. The constructor sorts the keys by time,
 * closes a loop with a repeated first key and works out slopes once. At then finds the two keys
 * around a moment and blends them by shape.
 */
#include "engine/animation/keyframes.h"

#include <algorithm>

namespace engine {

Keyframes::Keyframes(const std::map<float, KeyValue>& keys, Shape shape, bool loops)
    : shape_(shape), loops_(loops) {
    for (const auto& [at, value] : keys) keys_.push_back({at, value});
    if (keys_.size() < 2) return;
    const Key first = keys_.front();
    // Keys at 0.25 and 0.75 get a third at 1.25.
    if (loops && keys_.back().at < first.at + 1) keys_.push_back({first.at + 1, first.value});
    SetSlopes();
}

// The harmonic mean of the slopes on either side keeps the curve between its keys.
void Keyframes::SetSlopes() {
    const size_t spans = keys_.size() - 1;
    const auto slopeOf = [this](size_t span, size_t part) {
        const Key &from = keys_[span], &to = keys_[span + 1];
        return (to.value[part] - from.value[part]) / (to.at - from.at);
    };
    for (size_t i = 0; i <= spans; ++i) {
        // Open ends keep slope 0, which gives the gentle start and stop.
        if (!loops_ && (i == 0 || i == spans)) continue;
        for (size_t part = 0; part < KeyValue().size(); ++part) {
            const float before = slopeOf((i + spans - 1) % spans, part), after = slopeOf(i % spans, part);
            // Slopes 1 and 3 give 1.5. At a peak or a flat stretch the slope stays 0.
            if (before * after > 0) keys_[i].slope[part] = 2 * before * after / (before + after);
        }
    }
}

KeyValue Keyframes::At(float fraction) const {
    // With that loop, 0.1 becomes 1.1, which lies between 0.75 and 1.25.
    if (loops_ && fraction < keys_.front().at) fraction += 1;
    const auto to = std::ranges::upper_bound(keys_, fraction, {}, &Key::at);
    if (to == keys_.begin()) return to->value;
    const Key& from = *(to - 1);
    if (to == keys_.end() || shape_ == Shape::Stepped) return from.value;

    const float span = to->at - from.at, t = (fraction - from.at) / span;
    KeyValue value = from.value;
    for (size_t part = 0; part < value.size(); ++part) {
        const float rise = to->value[part] - from.value[part];
        const float lean = span * t * (1 - t) * (from.slope[part] * (1 - t) - to->slope[part] * t);
        value[part] += shape_ == Shape::Linear ? rise * t : rise * t * t * (3 - 2 * t) + lean;
    }
    return value;
}

}  // namespace engine
