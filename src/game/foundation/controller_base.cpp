/*
 * Keeps a single instance: a later one destroys its own object while the first exists, and changes
 * nothing else.
 */
#include "game/foundation/controller_base.h"

namespace game {
namespace {

constexpr int kFrameRate = 60;  // frames per second

}  // namespace

void ControllerBase::OnWake() {
    if (instance && !instance->Object().IsDestroyed()) {
        Object().Destroy();
        return;
    }
    instance = this;
    Object().KeepAcrossScenes();
    Time().SetTargetFrameRate(kFrameRate);
}

}  // namespace game
