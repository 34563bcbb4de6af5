// Volume control for whole families of sounds: sources play into groups, and the game sets named parameters.
#pragma once

#include <map>
#include <string>

#include "engine/content/asset.h"

namespace engine {

// At this level and below, nothing is heard at all.
inline constexpr float kSilentDecibels = -80;

class Mixer final : public Asset {
public:
    // Both throw for a parameter that the mixer does not expose.
    float Decibels(const std::string& parameter) const;
    void SetDecibels(const std::string& parameter, float decibels);

    void Describe(FieldTable& table) override;

private:
    friend class MixerGroup;

    void Require(const std::string& parameter) const;

    std::map<std::string, float> parameters_;
};

class MixerGroup final : public Asset {
public:
    // The factor on its sources' volume: its own level on top of its parameter's.
    float Gain() const;

    void Describe(FieldTable& table) override;
    void OnLoaded() override;

private:
    Ref<Mixer> mixer_;
    std::string parameter_;
    float decibels_ = 0;
};

}  // namespace engine
