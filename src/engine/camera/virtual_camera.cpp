/*
 * Works out where the virtual cameras stand and moves the real camera to the chosen shot. Driver
 * calls the brain after contacts, to track targets in step with physics, and again in the cameras'
 * phase, where it tracks whatever still needs it, chooses the live camera, blends and places its
 * object. Each virtual camera keeps its last two framings, so that a shot can be drawn between
 * steps. Shakes are kept in Driver and added only when the object is placed.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera.h"
#include "engine/content/field_table.h"

namespace engine {
namespace {

// Keeps exp(-time / damping) of the gap, so two short frames close as much of it as one long
// frame. With damping 0.5, half a second leaves about 37%.
float Damped(float from, float to, float damping) {
    return damping > 0 ? Lerp(to, from, std::exp(-FrameTime() / damping)) : to;
}

Vec3 Damped(Vec3 from, Vec3 to, Vec3 damping) {
    return {Damped(from.x, to.x, damping.x), Damped(from.y, to.y, damping.y),
            Damped(from.z, to.z, damping.z)};
}

}  // namespace

void VirtualCamera::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("priority", priority);
    table.Field("follow", follow);
    table.Field("lookAt", lookAt);
    table.Field("followOffset", followOffset);
    table.Field("lookOffset", lookOffset);
    table.Field("followDamping", followDamping);
    table.Field("lookDamping", lookDamping);
    table.Field("fieldOfView", fieldOfView);
    table.Field("blendTime", blendTime);
}

void VirtualCamera::OnEnabled() {
    ListedComponent::OnEnabled();
    latest_.reset();
}

void VirtualCamera::TrackInStep() {
    const Framing next = Tracked([](const SceneObject& target) { return target.Position(); });
    // On the first step after a snap both framings are the same, so nothing slides in from an old
    // place.
    before_ = latest_.value_or(next);
    latest_ = next;
}

void VirtualCamera::TrackInFrame() {
    // With both framings equal, ShotAt gives the same shot for any fraction; the drawn position
    // needs no further interpolation.
    latest_ = before_ = Tracked([](const SceneObject& target) { return target.DrawnPose().position; });
}

VirtualCamera::Framing VirtualCamera::Tracked(Vec3 (*positionOf)(const SceneObject&)) {
    Framing next = latest_.value_or(Framing{Object().Position(), Object().Position() + Object().Forward()});
    if (follow) {
        const Vec3 eye =
            Damped(next.eye, positionOf(*follow) + followOffset, latest_ ? followDamping : Vec3{});
        // Without a lookAt target the aim moves along with the eye, which keeps the direction of
        // view. It needs the old eye, so it must come before the next line.
        if (!lookAt) next.aim += eye - next.eye;
        next.eye = eye;
    }
    if (lookAt) next.aim = Damped(next.aim, positionOf(*lookAt) + lookOffset, latest_ ? lookDamping : Vec3{});
    return next;
}

// Needs latest_ to be set; AfterFrame sees to that before it asks for shots.
Shot VirtualCamera::ShotAt(float fraction) const {
    const Vec3 eye = Lerp(before_.eye, latest_->eye, fraction);
    return {eye, Quat::Facing(Lerp(before_.aim, latest_->aim, fraction) - eye), fieldOfView};
}

// Calls the brain at the two moments for which components have no hook, and keeps the shakes.
struct CameraBrain::Driver final : Service {
    struct Shake {
        Vec3 amplitude;
        float frequency, duration;
        double begun;

        float Age() const { return static_cast<float>(Time().Now() - begun); }
    };

    void Run(Phase phase) override {
        if (phase == Phase::Contacts && brain) brain->AfterStep();
        if (phase != Phase::Cameras) return;
        // Goes before AfterFrame so that Displacement meets only shakes younger than their
        // duration. Their fade then stays above 0, and a duration of 0 is never divided by.
        std::erase_if(shakes, [](const Shake& shake) { return shake.Age() >= shake.duration; });
        if (brain) brain->AfterFrame();
    }

    Vec3 Displacement() const {
        Vec3 sum;
        for (const Shake& shake : shakes) {
            const float swing = std::sin(2 * kPi * shake.frequency * shake.Age());
            sum += shake.amplitude * swing * (1 - shake.Age() / shake.duration);
        }
        return sum;
    }

    Ref<CameraBrain> brain;
    std::vector<Shake> shakes;
};

void CameraBrain::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("updateMode", updateMode);
    table.State("live", live_);
}

void CameraBrain::OnLoaded() {
    if (!Sibling<Camera>()) throw ContentError("a CameraBrain needs a Camera on its object");
}

void CameraBrain::OnEnabled() {
    Use<Driver>().brain = this;
    live_ = nullptr;
    shown_.reset();
}

void CameraBrain::OnDisabled() {
    // Another brain may have been enabled since and taken the place, which must then stay as it
    // is.
    if (Use<Driver>().brain.Pointer() == this) Use<Driver>().brain = nullptr;
}

void CameraBrain::AfterStep() {
    if (updateMode != CameraUpdate::PhysicsStep) return;
    for (VirtualCamera* camera : VirtualCamera::AllLive()) camera->TrackInStep();
}

void CameraBrain::AfterFrame() {
    for (VirtualCamera* camera : VirtualCamera::AllLive()) {
        // In PhysicsStep mode, a camera enabled since the last step has no framing yet and gets
        // its first one here.
        if (updateMode == CameraUpdate::LateFrame || !camera->latest_) camera->TrackInFrame();
    }
    ChooseLive();
    if (!live_) return;

    shown_ = Blended();
    // The shake is left out of shown_, so a blend that starts from shown_ does not freeze a shake
    // into its starting point.
    Object().Place(shown_->position + shown_->rotation * Use<Driver>().Displacement(), shown_->rotation);
    Sibling<Camera>()->fieldOfView = shown_->fieldOfView;
}

void CameraBrain::ChooseLive() {
    // Starting from the current camera and asking for a strictly higher priority lets it win a
    // tie.
    VirtualCamera* best = live_ && live_->IsLive() ? live_.Pointer() : nullptr;
    for (VirtualCamera* camera : VirtualCamera::AllLive()) {
        if (!best || camera->priority > best->priority) best = camera;
    }
    if (best == live_.Pointer()) return;

    // A blend that is cut short sets out from where it stood. After a camera that went with its scene, it
    // cuts.
    outgoing_ = blended_ < 1 ? nullptr : live_;
    blendFrom_ = shown_.value_or(Shot{});
    blended_ = shown_ && live_ ? 0 : 1;
    live_ = best;
}

Shot CameraBrain::Blended() {
    const Shot to = live_->ShotAt(Time().StepFraction());
    // Advances before use, at the pace of the incoming camera. With a blendTime of 1 and a frame
    // of 0.25, the first blended shot has 0.25 here and 0.15625 once eased.
    blended_ = live_->blendTime > 0 ? Clamp01(blended_ + FrameTime() / live_->blendTime) : 1;
    if (blended_ == 1) return to;

    // The outgoing camera goes on moving during the blend. If it is disabled midway, its last shot
    // stands in blendFrom_.
    if (outgoing_ && outgoing_->IsLive()) blendFrom_ = outgoing_->ShotAt(Time().StepFraction());
    const float eased = blended_ * blended_ * (3 - 2 * blended_);
    return {Lerp(blendFrom_.position, to.position, eased), Slerp(blendFrom_.rotation, to.rotation, eased),
            Lerp(blendFrom_.fieldOfView, to.fieldOfView, eased)};
}

void ImpulseSource::Fire() {
    Use<CameraBrain::Driver>().shakes.push_back({amplitude_, frequency_, duration_, Time().Now()});
}

void ImpulseSource::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("amplitude", amplitude_);
    table.Field("frequency", frequency_);
    table.Field("duration", duration_);
    table.Operation("Fire", this, &ImpulseSource::Fire);
}

}  // namespace engine
