// Virtual cameras propose shots; the brain on the real camera takes the one of highest priority.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/listed_component.h"

namespace engine {

struct Shot {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60;
};

// It works out its shot without moving its own object, whose pose serves for as long as it has no targets.
// When it is enabled, it snaps to its targets.
class VirtualCamera final : public ListedComponent<VirtualCamera> {
public:
    void Describe(FieldTable& table) override;

    int priority = 10;
    Ref<SceneObject> follow;
    Ref<SceneObject> lookAt;
    // Offsets are along the world's axes, whichever way the target turns.
    Vec3 followOffset;
    Vec3 lookOffset;
    // Per axis, the seconds in which it catches up about two thirds of the way; 0 is rigid.
    Vec3 followDamping;
    Vec3 lookDamping;
    float fieldOfView = 60;
    float blendTime = 1;  // seconds that the brain takes to come over to it

private:
    friend class CameraBrain;

    struct Framing {
        Vec3 eye;
        Vec3 aim;
    };

    void OnEnabled() override;
    void TrackInStep();
    void TrackInFrame();
    Framing Tracked(Vec3 (*positionOf)(const SceneObject&));
    // `fraction` of the way through its last move.
    Shot ShotAt(float fraction) const;

    Framing before_;
    std::optional<Framing> latest_;  // nothing until it has snapped
};

enum class CameraUpdate {
    PhysicsStep,  // for targets that physics moves; drawn between the steps, as they are
    LateFrame,    // for targets that are animated frame by frame
};

inline EnumNames NamesOf(CameraUpdate) {
    return {"PhysicsStep", "LateFrame"};
}

// Moves the Camera on its object. A world has one live brain at a time.
class CameraBrain final : public Component {
public:
    // The camera whose shot it shows or is blending to. Among equals, that one keeps its place.
    Ref<VirtualCamera> Live() const { return live_; }

    void Describe(FieldTable& table) override;
    void OnLoaded() override;

    CameraUpdate updateMode = CameraUpdate::PhysicsStep;

private:
    friend class ImpulseSource;
    struct Driver;

    void OnEnabled() override;
    void OnDisabled() override;
    void AfterStep();
    void AfterFrame();
    void ChooseLive();
    Shot Blended();

    Ref<VirtualCamera> live_;
    Ref<VirtualCamera> outgoing_;  // empty when the blend sets out from a standing shot
    Shot blendFrom_;
    float blended_ = 1;  // 0..1
    std::optional<Shot> shown_;
};

// Shakes the picture for a moment. Shakes add up, and outlast their source.
class ImpulseSource final : public Component {
public:
    void Fire();

    void Describe(FieldTable& table) override;

private:
    Vec3 amplitude_{0.1f, 0.2f, 0};  // metres, along the camera's own axes
    float frequency_ = 11;           // Hz
    float duration_ = 0.3f;          // seconds
};

}  // namespace engine
