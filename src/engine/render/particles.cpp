/*
 * Runs the particle systems from birth to end. Play begins a system and those below it, and Begin
 * enters each live one in the Playing service's list; in the output phase that service advances
 * the listed ones and drops those that have finished. An advance ages and moves the old particles,
 * removes the dead, then emits what is due. Looks are not stored but worked out from a particle's
 * age when asked for.
 */
#include "engine/render/particles.h"

#include "engine/content/field_table.h"

namespace engine {
namespace {

constexpr size_t kMostParticles = 1000;  // per system
constexpr uint64_t kSeed = 7;

template <class T>
T Sample(const std::vector<T>& keys, const Particle& particle) {
    // With the keys 1, 1, 0 and three quarters of the life gone, place is 1.5 and the result 0.5.
    // The list must not be empty, which OnLoaded checks.
    const float place = Clamp01(particle.age / particle.lifetime) * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - std::floor(place));
}

// Spread evenly over the cap of a sphere around +z.
Vec3 DirectionInCone(RandomNumbers& random, float degrees) {
    // An even pick of z covers the sphere's surface evenly; an even pick of the angle would crowd
    // the middle.
    const float z = random.Float(std::cos(Radians(degrees)), 1);
    const float around = random.Float(0, 2 * kPi);
    const float radius = std::sqrt(std::max(0.0f, 1 - z * z));
    return {radius * std::cos(around), radius * std::sin(around), z};
}

// Without a list of them in between, as a coin's sparkle is played in the middle of a run.
template <class Action>
void ForEachSystem(const SceneObject& object, const Action& action) {
    for (const auto& component : object.Components()) {
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) action(*system);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) ForEachSystem(object.Child(i), action);
}

}  // namespace

void Codec<Spread>::Read(Spread& spread, const Node& node, Reader& reader) {
    if (node.IsScalar()) {
        spread.least = spread.most = ReadAs<float>(node, reader);
    } else {
        const Vec2 ends = ReadVec2(node);
        spread = {ends.x, ends.y};
    }
}

// Advances the systems that are playing, so that the others cost nothing.
class ParticleSystem::Playing final : public Service {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Output) return;
        std::erase_if(systems, [](const Ref<ParticleSystem>& system) {
            if (!system) return true;
            system->Advance(FrameTime());
            // An assignment: a system that leaves the list is also marked as unlisted, so that
            // Begin can enter it again.
            return !(system->listed_ = system->IsPlaying());
        });
    }

    std::vector<Ref<ParticleSystem>> systems;
    RandomNumbers random{kSeed};
};

void ParticleSystem::Play() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system.emitting_ = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system.particles_.clear(); });
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * Sample(sizeOverLife, particle);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const Color tint = Sample(colorOverLife, particle);
    const Color& own = particle.color;
    return {own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a};
}

Quat ParticleSystem::RotationOf(const Particle& particle) const {
    return Quat::AroundAxis(particle.spinAxis, spin * particle.age);
}

const std::vector<Ref<ParticleSystem>>& ParticleSystem::AllPlaying() {
    return Use<Playing>().systems;
}

void ParticleSystem::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("playOnWake", playOnWake);
    table.Field("looping", looping);
    table.Field("destroyWhenDone", destroyWhenDone);
    table.Field("duration", duration);
    table.Field("burst", burst);
    table.Field("rate", rate);
    table.Field("area", area);
    table.Field("direction", direction);
    table.Field("cone", cone);
    table.Field("speed", speed);
    table.Field("lifetime", lifetime);
    table.Field("gravity", gravity);
    table.Field("drag", drag);
    table.Field("spin", spin);
    table.Field("shape", shape);
    table.Field("size", size);
    table.Field("sizeOverLife", sizeOverLife);
    table.Field("colors", colors);
    table.Field("colorOverLife", colorOverLife);
    table.Field("glow", glow);
    table.Computed("isPlaying", [this] { return IsPlaying(); });
    table.Computed("count", [this] { return static_cast<int>(particles_.size()); });
    table.Operation("Play", this, &ParticleSystem::Play);
    table.Operation("Stop", this, &ParticleSystem::Stop);
    table.Operation("Clear", this, &ParticleSystem::Clear);
}

void ParticleSystem::OnLoaded() {
    if (sizeOverLife.empty() || colors.empty() || colorOverLife.empty()) {
        throw ContentError("sizeOverLife, colors and colorOverLife need at least one entry each");
    }
    if (std::min(lifetime.least, lifetime.most) <= 0) throw ContentError("lifetime must be above 0");
    // With no duration, a looping burst would come again in each frame, and a rate without looping
    // would yield nothing.
    if (looping && burst > 0 && duration <= 0) throw ContentError("a looping burst needs a duration");
    if (!looping && rate > 0 && duration <= 0) throw ContentError("a rate needs a duration, or looping");
}

void ParticleSystem::OnEnabled() {
    if (playOnWake) Begin();
}

void ParticleSystem::OnDisabled() {
    // The system stays listed until the service next runs; listed_ keeps it from being entered
    // twice if it begins again before that.
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::Begin() {
    if (emitting_ || !IsLive()) return;
    emitting_ = true;
    elapsed_ = 0;
    // The burst waits for the next advance, and replaces a fraction left from an earlier run.
    owed_ = static_cast<float>(burst);
    if (!std::exchange(listed_, true)) Use<Playing>().systems.push_back(this);
}

void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : particles_) {
        particle.age += seconds;
        // A drag of 2 over 0.1 seconds leaves 0.8 of the velocity. The clamp makes a long frame
        // stop the particle instead of turning it back.
        particle.velocity = (particle.velocity + kDown * (gravity * seconds)) * Clamp01(1 - drag * seconds);
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Comes after the ageing, so that new particles start out at age 0 and unmoved.
    if (emitting_) Emit(seconds);
    if (destroyWhenDone && IsLive() && !IsPlaying()) Object().Destroy();
}

void ParticleSystem::Emit(float seconds) {
    // Without looping, the last frame counts only in part: with a duration of 0.5 and 0.4 elapsed,
    // a frame of 0.2 seconds adds 0.1 seconds' worth.
    owed_ += rate * (looping ? seconds : std::min(seconds, duration - elapsed_));
    elapsed_ += seconds;
    if (elapsed_ >= duration) {
        emitting_ = looping;
        // The overshoot is carried into the next loop, so loops keep their pace: 1.2 with a
        // duration of 1 leaves 0.2.
        elapsed_ = duration > 0 ? std::fmod(elapsed_, duration) : 0;
        if (looping) owed_ += static_cast<float>(burst);
    }
    // Whole particles are born and the rest waits: 2.7 owed gives 2 now and keeps 0.7, so that a
    // low rate still adds up over short frames.
    const float due = std::floor(owed_);
    owed_ -= due;
    Spawn(static_cast<int>(due));
}

void ParticleSystem::Spawn(int count) {
    if (count <= 0) return;
    RandomNumbers& random = Use<Playing>().random;
    const auto pick = [&random](Spread spread) { return random.Float(spread.least, spread.most); };
    const Pose pose = Object().DrawnPose();
    // DirectionInCone spreads around +z, so this turns +z to the direction, and then with the
    // object.
    const Quat aim = pose.rotation * Quat::Between(kForward, direction);
    // A mirrored object has a negative scale, which must not reverse the speed or make sizes
    // negative.
    const float scale = std::abs(pose.scale.x);

    // Particles beyond the limit are dropped, not put off, as Emit has already taken them off what
    // is owed.
    for (; count > 0 && particles_.size() < kMostParticles; --count) {
        Particle& particle = particles_.emplace_back();
        const Vec3 within{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)};
        particle.position = pose.ToWorld(Scaled(area, within));
        particle.velocity = aim * DirectionInCone(random, cone);
        particle.velocity *= pick(speed) * scale;
        particle.spinAxis = DirectionInCone(random, 180);
        particle.lifetime = pick(lifetime);
        particle.size = pick(size) * scale;
        particle.color = colors[random.Int(0, static_cast<int>(colors.size()))];
    }
}

}  // namespace engine
