/*
 * Answers a contact only when the other object carries an AI: the prop is pushed, the shared count
 * goes up, and this prop's own label and impulse report it.
 */
#include "game/level/set_pieces/breakable.h"

#include "engine/camera/virtual_camera.h"
#include "engine/content/field_table.h"
#include "engine/ui/text_label.h"
#include "game/ai/ai.h"

namespace game {
namespace {

constexpr float kKnockForce = 10;  // newtons, along the contact's normal

}  // namespace

void Breakable::OnWake() {
    rigidbody = Sibling<RigidBody>();
}

void Breakable::OnCollisionBegan(Collider& other, Vec3 normal) {
    if (!other.Object().Get<AI>()) return;
    rigidbody->AddForce(normal * kKnockForce);
    // Raised before it is written: with the count at 4, this knock shows x5.
    ++*multiplier;
    xText->SetText(Text("x", *multiplier));
    impulse->Fire();
}

void Breakable::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("xText", xText);
    table.Field("impulse", impulse);
    table.Computed("multiplier", [] { return Multiplier(); });
}

}  // namespace game
