#include "playtest/watchdog.h"

#include <cmath>

#include "engine/physics/rigid_body.h"
#include "game/ai/ai.h"
#include "game/foundation/ui_manager.h"
#include "game/player/player.h"

namespace playtest {
namespace {

using namespace engine;

// Slower than this up or down, the runner stands on something (or is at the top of a jump, which is higher).
constexpr float kStillVertical = 0.1f;  // metres per second

bool Shows(game::View view) {
    const Ref<game::UIAnimatable> shown = game::UIManager::Instance->GetView(view);
    return shown && shown->IsActive();
}

// A screen, and not the run, is in front: the menu, the fail or success screen, a market.
bool OnAScreen() {
    if (!game::UIManager::Instance) return false;
    return !Shows(game::View::Game) && !Shows(game::View::BonusLevelGameplay);
}

bool DogComing(const SceneObject& stage, const SceneObject& runner) {
    for (const Ref<game::AI>& dog : stage.GetAllBelow<game::AI>()) {
        if (dog->IsEnabled() && dog->IsHarmful && !dog->IsStopped() &&
            Distance(dog->Object().Position(), runner.Position()) < Watchdog::kChasingDogRange) {
            return true;
        }
    }
    return false;
}

}  // namespace

void Watchdog::Watch(const SceneObject& stage, const Ref<SceneObject>& runner, double now) {
    const Ref<game::Player> player = runner ? runner->Get<game::Player>() : nullptr;
    if (!player || !player->GameStarted || OnAScreen()) return Forget();
    if (player->IsDead) {
        // A revive starts the watch on the fall afresh; the ground stood on stays known.
        fallReported_ = false;
        standing_.reset();
        return;
    }
    const Vec3 at = runner->Position();

    if (const Ref<RigidBody> body = runner->Get<RigidBody>();
        body && std::abs(body->Velocity().y) < kStillVertical) {
        floor_ = floor_ ? std::min(*floor_, at.y) : at.y;
    }
    if (!floor_) floor_ = at.y;
    if (!fallReported_ && at.y < *floor_ - kBottomlessDepth) {
        fallReported_ = true;
        LogError("The runner falls for ever: alive at ", at, ", ", kBottomlessDepth,
                 " m below the lowest ground it stood on");
    }

    if (player->InTimeline() || player->HasTimeline) {
        standing_.reset();
        return;
    }
    if (!standing_ || std::abs(at.x - standing_->x) >= kStuckDistance) {
        standing_ = Mark{now, at.x};
        return;
    }
    if (now - standing_->time < kStuckSeconds) return;
    if (!DogComing(stage, *runner)) {
        LogError("The runner is stuck: alive at ", at, " for ", kStuckSeconds, " s with no dog coming");
    }
    standing_ = Mark{now, at.x};
}

void Watchdog::Forget() {
    floor_.reset();
    standing_.reset();
    fallReported_ = false;
}

}  // namespace playtest
