/*
 * Runs three state machine actions that work on a dog's body and model. SpawnDog and
 * PinRopeToDogsNeck do their work on entry and finish there, while AIGroundFitter works frame by
 * frame and takes its end from another action of the same machine. SpawnDog leaves the new model
 * in a machine variable, which is also how its next entry finds the old one to destroy. The pin
 * needs a model already in place.
 */
#include "game/ai/model_actions.h"

#include "engine/animation/animator.h"
#include "engine/animation/rope.h"
#include "engine/animation/spine_sway.h"
#include "engine/content/field_table.h"
#include "engine/machine/state_machine.h"
#include "engine/physics/physics.h"
#include "game/ai/dog_markers.h"
#include "game/ai/steering_actions.h"
#include "game/foundation/data_asset.h"
#include "game/foundation/device_benchmarker.h"
#include "game/foundation/layers.h"
#include "game/foundation/static_context.h"

namespace game {
namespace {

// The cap decides most frames: at 60 frames per second the share is 100/60, cut to 1, so the dog
// takes the slope at once. Only frames shorter than 10 ms blend, such as 0.5 of the way at 5 ms.
constexpr float kTiltRate = 100;  // of the way to the ground's slope per second, at most all

}  // namespace

// --- SpawnDog

void SpawnDog::OnEnter() {
    if (AnimatorInstance.Get()) AnimatorInstance->Destroy();

    Ref<Template> model;
    if (UnlockedDog.Get()) {
        model = UnlockedDog.Get();
        // Cleared once taken, so the next entry falls through to the chosen or random model.
        UnlockedDog.Set(nullptr);
    } else if (ProxyAsVariable.Get() && ProxyAsVariable->Data()) {
        model = ProxyAsVariable->Data();
    } else {
        // The last resort has no fallback of its own: the list must hold at least one model.
        const std::vector<Ref<Template>>& models = DogProxy->Data();
        model = models[Random().Int(0, static_cast<int>(models.size()))];
    }
    spawned = model->Instantiate(Owner().Position(), Owner().Rotation(), Owner());
    AnimatorInstance.Set(spawned);
    Finish();

    // Weak devices are spared the supple back, once it is known whether this is one.
    const Ref<DeviceBenchmarker> benchmarker = DeviceBenchmarker::Instance;
    if (!benchmarker || benchmarker->Benchmarked) {
        OnBenchmarked();
    } else {
        // Tells OnLeave that there is a listener to withdraw.
        assigned = true;
        benchmarker->AssignBenchmarkListener(this, &SpawnDog::OnBenchmarked);
    }
}

void SpawnDog::OnLeave() {
    if (assigned && DeviceBenchmarker::Instance)
        DeviceBenchmarker::Instance->RemoveBenchmarkListener(this, &SpawnDog::OnBenchmarked);
}

void SpawnDog::OnBenchmarked() {
    StartRoutine(SpineCheck(spawned));
}

Routine SpawnDog::SpineCheck(Ref<SceneObject> model) {
    co_await NextStep();
    // The model is tested again because it may have been destroyed during the wait.
    if (!StaticContext::IsPowerfulDevice() && model) {
        if (const Ref<SpineSway> sway = model->GetBelow<SpineSway>()) sway->SetEnabled(false);
    }
    if (DeviceBenchmarker::Instance)
        DeviceBenchmarker::Instance->RemoveBenchmarkListener(this, &SpawnDog::OnBenchmarked);
}

void SpawnDog::Describe(FieldTable& table) {
    table.Required("AnimatorInstance", AnimatorInstance);
    table.Field("UnlockedDog", UnlockedDog);
    table.Field("ProxyAsVariable", ProxyAsVariable);
    table.Field("DogProxy", DogProxy);
}

// --- AIGroundFitter

void AIGroundFitter::OnEnter() {
    if (!activate.Get()) return Finish();
    transform = Owner();
    setDestination = nullptr;
    // The class is final, so this finds that class exactly.
    for (const std::unique_ptr<Action>& action : Machine().ActiveActions()) {
        // If several are active, the last one found counts.
        if (auto* found = dynamic_cast<AISetDestination*>(action.get())) setDestination = found;
    }
    mask = MaskOf(Layer);
}

void AIGroundFitter::OnFrame() {
    Log("Fitting ground");
    // The offset and the length belong together: with the defaults the ray starts one unit above
    // the dog's position and ends at that position.
    const std::optional<RayHit> ground =
        Use<Physics>().CastRay(transform->Position() + originOffset, kDown, maxRayDist, mask);
    if (ground && ground->collider->Object().HasTag(kSliderTag)) {
        const Quat rotation = transform->Rotation();
        // The smallest turn that brings the dog's up onto the normal, applied over its present
        // rotation, so its heading is disturbed as little as possible.
        const Quat onSlope = Quat::Between(transform->Up(), ground->normal) * rotation;
        transform->SetRotation(Lerp(rotation, onSlope, std::min(FrameTime() * kTiltRate, 1.0f)));
    }
    // With no AISetDestination found on entry, the fitter goes on until the state is left.
    if (setDestination && setDestination->IsFinished()) Finish();
}

void AIGroundFitter::Describe(FieldTable& table) {
    table.Field("originOffset", originOffset);
    table.Field("maxRayDist", maxRayDist);
    table.Field("FinishWithSetDestination", FinishWithSetDestination);
    table.Field("Layer", Layer);
    table.Field("activate", activate);
}

// --- PinRopeToDogsNeck

void PinRopeToDogsNeck::OnEnter() {
    const SceneObject& model = Instance->GetBelow<Animator>()->Object();
    // The DogChainTransform must sit on the very object that carries the Animator, not merely
    // below it.
    Pin->Get<RopePin>()->follow = model.Get<DogChainTransform>()->Neck;
    Finish();
}

void PinRopeToDogsNeck::Describe(FieldTable& table) {
    table.Required("Instance", Instance);
    table.Required("Pin", Pin);
}

}  // namespace game
