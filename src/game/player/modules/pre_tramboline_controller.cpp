#include "game/player/modules/pre_tramboline_controller.h"

#include "engine/physics/collider.h"
#include "game/level/triggers/tramboline_trigger.h"
#include "game/player/jump_controller.h"

namespace game {
namespace {

constexpr Vec3 kPressDown{0, -3, 0};  // newtons, for one step, added each frame over the trampoline

}  // namespace

void PreTrambolineController::OnStart() {
    ModuleController::OnStart();
    jumpController = Sibling<JumpController>();
}

// The runner keeps its own drive; only its jump is taken over.
void PreTrambolineController::OnZoneEntered(float newJumpForce, Ref<TrambolineTrigger> tramboline) {
    blockMovement = false;
    listenInput = true;
    blockJump = true;
    jumpForce = newJumpForce;
    Activate();
    zoneRoutine.Stop();
    zoneRoutine = StartRoutine(ZoneRoutine(tramboline));
}

void PreTrambolineController::OnInput() {
    player->DisableObstacleEffect();
    jumpController->SmallJump(true, jumpForce);
}

// The trampoline's span is that of its box along x; one without a box spans nothing but its position.
Routine PreTrambolineController::ZoneRoutine(Ref<TrambolineTrigger> tramboline) {
    Vec3 trambolineMinPosition = tramboline->Object().Position();
    Vec3 trambolineMaxPosition = trambolineMinPosition;
    if (const Ref<BoxCollider> box = tramboline->Sibling<BoxCollider>()) {
        const Bounds bounds = box->WorldBounds();
        trambolineMinPosition = bounds.Center() - Vec3{bounds.Size().x / 2, 0, 0};
        trambolineMaxPosition = trambolineMinPosition + Vec3{bounds.Size().x, 0, 0};
    }

    while (!tramboline->isTriggered() && Object().Position().x <= trambolineMaxPosition.x) {
        if (Object().Position().x > trambolineMinPosition.x) rigidbody->AddForce(kPressDown);
        co_await NextFrame();
    }
    Deactivate(false);
}

}  // namespace game
