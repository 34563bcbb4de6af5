/*
 * Turns named decibel levels into factors on volume. Setting a parameter never adds one, so a
 * misspelt name throws. A group reads its parameter afresh at each Gain, so a change counts from
 * the next call.
 */
#include "engine/audio/mixer.h"

#include "engine/content/field_table.h"

namespace engine {

float Mixer::Decibels(const std::string& parameter) const {
    Require(parameter);
    return parameters_.at(parameter);
}

void Mixer::SetDecibels(const std::string& parameter, float decibels) {
    Require(parameter);
    parameters_.at(parameter) = decibels;
}

void Mixer::Require(const std::string& parameter) const {
    if (!parameters_.contains(parameter))
        throw ContentError(Text("the mixer has no parameter \"", parameter, '"'));
}

void Mixer::Describe(FieldTable& table) {
    table.Required("parameters", parameters_);
}

float MixerGroup::Gain() const {
    const float level = mixer_->Decibels(parameter_);
    // Silence is judged by the parameter alone. A parameter at -14 and a group at -6 give
    // 10^(-20/20) = 0.1.
    return level <= kSilentDecibels ? 0 : std::pow(10.0f, (level + decibels_) / 20);
}

void MixerGroup::Describe(FieldTable& table) {
    table.Required("mixer", mixer_);
    table.Required("parameter", parameter_);
    table.Field("decibels", decibels_);
}

void MixerGroup::OnLoaded() {
    mixer_->Require(parameter_);
}

}  // namespace engine
