#include "game/flow/move_particles.h"

#include "engine/content/field_table.h"
#include "engine/render/particles.h"
#include "engine/ui/rectangle.h"

namespace game {
namespace {

constexpr float kBurstSeconds = 0.3f;  // game seconds in which the burst spreads before the pull
// Each frame a particle goes a share of the way that is left: none in the first frame, and a tenth more in
// each one after it. Then they are gone.
constexpr float kPullStep = 0.1f;
constexpr int kPullFrames = 10;

}  // namespace

void MoveParticles::OnStart() {
    particles = Sibling<ParticleSystem>();
    StartRoutine(Pull());
}

Routine MoveParticles::Pull() {
    if (!particles->IsPlaying()) particles->Play();
    co_await Seconds(kBurstSeconds);

    particles->rate = 0;
    // Those alive now; any born later are left alone.
    const size_t count = particles->Particles().size();
    for (int frame = 0; frame < kPullFrames; ++frame) {
        const float t = static_cast<float>(frame) * kPullStep;
        const Vec3 target = coin->Object().Position();
        const std::span<Particle> alive = particles->Particles();
        for (Particle& particle : alive.first(std::min(count, alive.size())))
            particle.position = Lerp(particle.position, target, t);
        co_await NextFrame();
    }
    particles->Clear();
}

void MoveParticles::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Required("coin", coin);
}

}  // namespace game
