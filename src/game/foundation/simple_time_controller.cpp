#include "game/foundation/simple_time_controller.h"

#include "engine/content/field_table.h"

namespace game {
namespace {

// The physics step shrinks with the time scale, so that slow motion is as smooth as full speed.
void SetPace(float scale) {
    Time().SetScale(scale);
    Time().SetStepTime(scale * kNormalStepTime);
}

}  // namespace

void SimpleTimeController::SlowDown() {
    SetPace(timeScale);
}

void SimpleTimeController::BackToNormal() {
    SetPace(1);
}

void SimpleTimeController::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("timeScale", timeScale);
    table.Operation("SlowDown", this, &SimpleTimeController::SlowDown);
    table.Operation("BackToNormal", this, &SimpleTimeController::BackToNormal);
}

}  // namespace game
