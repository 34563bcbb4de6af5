/*
 * Scrolls by setting the content's anchored y, which is the whole scroll state: 0 shows the top
 * and Overhang the bottom. Drag, wheel, coasting and SetVerticalPosition all go through SetOffset,
 * which keeps it in that range. A drag also measures a smoothed speed, and Coast carries on with
 * it after the release until another input stops it.
 */
#include "engine/ui/scroll_view.h"

#include "engine/content/field_table.h"
#include "engine/core/clock.h"
#include "engine/ui/placement.h"

namespace engine {
namespace {

constexpr float kNotch = 80;              // units
constexpr float kSpeedSmoothing = 0.05f;  // seconds
constexpr float kCoastTime = 0.35f;       // seconds in which the speed falls to about a third
constexpr float kRestSpeed = 10;          // units a second

}  // namespace

float ScrollView::VerticalPosition() const {
    // With an overhang of 300, an offset of 75 gives 0.75. Content that fits counts as being at
    // the top, which also avoids a division by zero.
    return Overhang() > 0 ? 1 - Offset() / Overhang() : 1;
}

void ScrollView::SetVerticalPosition(float position) {
    // A coast still running would move the content on from the new position.
    StopAllRoutines();
    SetOffset((1 - position) * Overhang());
}

void ScrollView::OnDragBegan(Vec2 pointer) {
    StopAllRoutines();
    lastPointer_ = pointer;
    // Otherwise a press and release without a move would coast at the speed of the last drag.
    speed_ = 0;
}

void ScrollView::OnDragged(Vec2 pointer) {
    const Placement placement = Placement::Of(Object());
    // Both points go through the same placement, so the difference is in the view's own units
    // whatever its scale. The exchange keeps this pointer for the next call.
    const float moved =
        placement.ToLocal(pointer).y - placement.ToLocal(std::exchange(lastPointer_, pointer)).y;
    SetOffset(Offset() + moved);
    // A frame of no length has no speed to measure. A frame of 10 ms moves the speed 0.01 / 0.05 =
    // a fifth of the way to the new reading, so one jerky frame counts for little.
    if (const float seconds = Time().RealFrameTime(); seconds > 0)
        speed_ = Lerp(speed_, moved / seconds, seconds / kSpeedSmoothing);
}

void ScrollView::OnDragEnded() {
    StartRoutine(Coast());
}

void ScrollView::OnWheel(float notches) {
    StopAllRoutines();
    // Positive notches go back towards the top, 80 units each.
    SetOffset(Offset() - notches * kNotch);
}

Routine ScrollView::Coast() {
    while (std::abs(speed_) > kRestSpeed) {
        co_await NextFrame();
        SetOffset(Offset() + speed_ * Time().RealFrameTime());
        // The decay follows elapsed time, not the number of frames. From 1000 units a second it
        // takes about 0.35 * ln(100) = 1.6 seconds to reach the resting speed.
        speed_ *= std::exp(-Time().RealFrameTime() / kCoastTime);
    }
}

float ScrollView::Overhang() const {
    // Not below 0, so content shorter than the view stays at the top and the clamp in SetOffset
    // has a valid range.
    return std::max(content_->Extent().y - Placement::Of(Object()).area.Size().y, 0.0f);
}

void ScrollView::SetOffset(float offset) {
    content_->SetAnchoredPosition({content_->AnchoredPosition().x, std::clamp(offset, 0.0f, Overhang())});
}

void ScrollView::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Required("content", content_);
    table.Computed("verticalPosition", [this] { return VerticalPosition(); });
}

}  // namespace engine
