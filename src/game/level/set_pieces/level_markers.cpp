/*
 * Sizes a rope by scaling its shape, with only the height left to the caller.
 */
#include "game/level/set_pieces/level_markers.h"

#include "engine/content/field_table.h"

namespace game {
namespace {

constexpr float kRopeThickness = 0.1f;  // of the rope's unit shape

}  // namespace

void RopeSet::Initialize(float height) {
    // The scale is set outright, so a later call replaces the earlier height.
    Rope->SetLocalScale({kRopeThickness, height, kRopeThickness});
}

void RopeSet::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("Rope", Rope);
    table.Operation("Initialize", this, &RopeSet::Initialize);
}

}  // namespace game
