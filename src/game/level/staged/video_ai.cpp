#include "game/level/staged/video_ai.h"

#include "engine/content/field_table.h"
#include "game/foundation/vector_extensions.h"
#include "game/player/player.h"
#include "game/player/ragdoll_controller.h"

namespace game {

using Vector3Extensions::With;

void VideoAI::OnStart() {
    player = Sibling<Player>();
    player->Initialize();
    player->GameStarted = true;
}

// The level's own drive, without taps: about a metre per second of frame time along the course.
void VideoAI::OnFrame() {
    if (isDead) return;
    player->Move(Normalized(With(Object().Forward(), {.z = 0})) * FrameTime());
}

void VideoAI::OnDead() {
    Sibling<RagdollController>()->ConvertToRagdoll(player->Speed() * kStepsPerSecond);
    player->IsDead = true;
    isDead = true;
}

void VideoAI::Describe(FieldTable& table) {
    Component::Describe(table);
    table.State("isDead", isDead);
}

}  // namespace game
