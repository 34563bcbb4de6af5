// A slack rope that hangs and swings between its own object and a pin. It is only for the eye: it pulls
// nothing.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

class Line;

// Holds a rope's far end: on what it follows, or else on its own object. While its own object is switched off
// it lets go, and the end falls with the rest of the rope.
class RopePin final : public Component {
public:
    Vec3 Position() const { return (follow ? *follow : Object()).DrawnPose().position; }
    bool Holds() const { return Object().IsActive(); }

    void Describe(FieldTable& table) override;

    Ref<SceneObject> follow;
};

// Sets the points of the Line on its object. It stretches when the pin is further away than it is long.
class Rope final : public Component {
public:
    void Describe(FieldTable& table) override;
    void OnLoaded() override;

private:
    void OnEnabled() override;
    void OnLateFrame() override;
    // The far end moves as well when it is let go.
    void Fall(std::vector<Vec3>& points, bool pinned);
    void Tighten(std::vector<Vec3>& points, bool pinned) const;

    Ref<RopePin> pin_;
    float length_ = 3;
    int segments_ = 12;
    std::optional<float> drop_;  // how far below its own object the ground is

    Ref<Line> line_;
    std::vector<Vec3> previous_;  // the points one tick ago
    float owed_ = 0;              // seconds that are not yet simulated
};

}  // namespace engine
