// A prop that the dogs knock about on their way, each knock raising one count shared by all such props.
#pragma once

#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "game/prelude.h"

namespace engine {
class ImpulseSource;
class TextLabel;
}  // namespace engine

namespace game {

// Only a dog's knock counts; the runner and the scenery leave the count alone. The count lasts as long as the
// game does, across levels, and each prop shows the value that its own latest knock reached.
class Breakable final : public Component, public ContactListener {
public:
    static int Multiplier() { return *multiplier; }

    void Describe(FieldTable& table) override;

private:
    void OnWake() override;
    void OnCollisionBegan(Collider& other, Vec3 normal) override;

    static inline WorldLocal<int> multiplier{0};

    Ref<TextLabel> xText;
    Ref<ImpulseSource> impulse;
    Ref<RigidBody> rigidbody;
};

}  // namespace game
