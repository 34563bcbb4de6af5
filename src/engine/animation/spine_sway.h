// Makes a four-legged model supple: its back bends into turns and swings a little as it goes.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

// It turns its joints outright, so they must be objects that no clip animates. Disabled, it straightens them.
class SpineSway final : public Component {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnabled() override;
    void OnDisabled() override { Bend(0); }
    void OnLateFrame() override;
    void Bend(float degrees);

    std::vector<Ref<SceneObject>> front_;  // joints ahead of the body's middle
    std::vector<Ref<SceneObject>> rear_;   // and behind it, which bend the other way
    float maxBend_ = 20;                   // degrees per joint
    float swing_ = 3;                      // degrees per joint
    float stride_ = 2;                     // metres for one swing to and fro

    Pose last_;
    float bend_ = 0;
    float strides_ = 0;
};

}  // namespace engine
