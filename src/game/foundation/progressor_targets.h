// What a progressor passes its value to.
#pragma once

#include <string>

#include "engine/animation/parameter_id.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Image;
class TextLabel;
}  // namespace engine

namespace game::ZTUI {

class ProgressorTarget : public Component {
public:
    virtual void SetValue(float value) = 0;

protected:
    ProgressorTarget() = default;
};

// A float parameter, set only while this object is active. Without an animator it takes its own object's.
class AnimatorProgressorTarget final : public ProgressorTarget {
public:
    Ref<Animator> animator;
    std::string animatorParameter;

    void SetValue(float value) override;
    void Describe(FieldTable& table) override;
    // Works out the parameter's id, before anything wakes: a bar above may pass it a value first.
    void OnLoaded() override;

private:
    void OnWake() override;

    ParameterId parameterHash;
};

// The share of the image that is shown. Without an image it takes its own object's.
class ImageProgressorTarget final : public ProgressorTarget {
public:
    Ref<Image> image;

    void SetValue(float value) override;
    void Describe(FieldTable& table) override;

private:
    void OnWake() override;
};

// A whole number between a prefix and a suffix: 0.125 with a multiplier of 100 shows "12".
class TextProgressorTarget final : public ProgressorTarget {
public:
    std::string prefix;
    std::string suffix;
    Ref<TextLabel> text;
    float multiplier = 1;

    void SetValue(float value) override;
    void Describe(FieldTable& table) override;
};

}  // namespace game::ZTUI
