// Particles: small shapes that are thrown out, drift and vanish. They are decoration, and use none of the
// world's random numbers.
//
//     ParticleSystem: {burst: 12, speed: [2, 4], lifetime: 0.5, shape: Star, colors: ["#ffd83d", "#ffffff"]}
#pragma once

#include <span>
#include <vector>

#include "engine/content/codec.h"
#include "engine/render/shape.h"

namespace engine {

// A value picked anew for each particle. Content writes a number, or [least, most].
struct Spread {
    float least = 0, most = 0;
};

template <>
struct Codec<Spread> {
    static void Read(Spread& spread, const Node& node, Reader& reader);
};

struct Particle {
    Vec3 position;  // in the world
    Vec3 velocity;
    Vec3 spinAxis;
    float age = 0;
    float lifetime = 0;
    float size = 0;  // at birth, like the colour
    Color color;
};

// The object's scale at the moment of a particle's birth scales its size, its speed and its place.
class ParticleSystem final : public Component {
public:
    // These three also reach the systems below the object. Playing one that is emitting changes nothing.
    void Play();
    // Ends the emission; the particles live out their time.
    void Stop();
    void Clear();

    // Emitting, or with particles still alive.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    // They may be changed in place.
    std::span<Particle> Particles() { return particles_; }
    std::span<const Particle> Particles() const { return particles_; }

    // How a particle looks at its age.
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    Quat RotationOf(const Particle& particle) const;

    // Every system that is playing, and perhaps some that have just ceased to.
    static const std::vector<Ref<ParticleSystem>>& AllPlaying();

    void Describe(FieldTable& table) override;
    void OnLoaded() override;

    bool playOnWake = false;  // and whenever the object is activated again
    bool looping = false;
    bool destroyWhenDone = false;  // the whole object
    float duration = 0;            // seconds of emission, or of one loop
    int burst = 0;                 // particles at the beginning, and at that of each loop
    float rate = 0;                // particles per second

    Vec3 area;             // the size of the box that they are born in
    Vec3 direction = kUp;  // within the object
    float cone = 180;      // degrees off that direction; 180 is all around
    Spread speed{1, 1};
    Spread lifetime{1, 1};
    float gravity = 0;  // downward acceleration; below 0 they rise
    float drag = 0;     // share of the speed lost per second
    float spin = 0;     // degrees per second

    ShapeKind shape = ShapeKind::Gem;
    Spread size{0.2f, 0.2f};
    std::vector<float> sizeOverLife{1, 1, 0};   // factors, evenly spread over the life
    std::vector<Color> colors{Color{}};         // each particle takes one
    std::vector<Color> colorOverLife{Color{}};  // tints, evenly spread likewise
    float glow = 1;

private:
    class Playing;

    void OnEnabled() override;
    void OnDisabled() override;
    void Begin();
    void Advance(float seconds);
    void Emit(float seconds);
    void Spawn(int count);

    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float owed_ = 0;  // particles that are due, with the fraction left over from the last frame
    bool emitting_ = false;
    bool listed_ = false;
};

}  // namespace engine
