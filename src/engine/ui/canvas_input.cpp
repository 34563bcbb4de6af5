/*
 * Once a frame, in the Input phase, hands typed keys to the focused field, the wheel to whatever
 * lies under the pointer, and a press to a click handler and a drag handler. Both may hold the
 * same press until it moves more than kDragDistance; then the click is let go and only the drag
 * goes on. Hits are found through ObjectAt, which searches the canvases from front to back.
 */
#include "engine/ui/canvas_input.h"

#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"
#include "engine/ui/text_input.h"

namespace engine {
namespace {

constexpr float kDragDistance = 10;  // pixels

template <class T>
Ref<T> Live(const SceneObject& object) {
    const Ref<T> component = object.Get<T>();
    return component && component->IsLive() ? component : nullptr;
}

template <class T>
Ref<T> LiveAtOrAbove(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        if (const Ref<T> found = Live<T>(*object)) return found;
    }
    return {};
}

bool TakesPresses(const SceneObject& object) {
    const Ref<Image> image = Live<Image>(object);
    return (image && image->blocks) || Live<Control>(object);
}

// Searches against the drawing order: the last child first, the object itself after all its
// children. A child that sticks out of its parent's rectangle is still found, unless the parent
// clips.
Ref<SceneObject> Frontmost(SceneObject& object, const Placement& placement, Vec2 pixel) {
    const Ref<CanvasGroup> group = Live<CanvasGroup>(object);
    const bool inside = placement.Contains(pixel);
    // A group that refuses the pointer rules out its whole subtree, a clip only pixels outside its
    // rectangle.
    if ((group && !group->takesPointer) || (!inside && Live<Clip>(object))) return {};

    for (size_t i = object.ChildCount(); i-- > 0;) {
        SceneObject& child = object.Child(i);
        if (!child.IsActive()) continue;
        if (const Ref<SceneObject> found = Frontmost(child, placement.OfChild(child), pixel)) return found;
    }
    return inside && TakesPresses(object) ? &object : nullptr;
}

}  // namespace

Ref<SceneObject> CanvasInput::ObjectAt(Vec2 pixel) const {
    const std::vector<Ref<Canvas>>& canvases = Use<Canvases>().live;
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        SceneObject& root = (*canvas)->Object();
        if (const Ref<SceneObject> found = Frontmost(root, Placement::Of(root), pixel)) return found;
    }
    return {};
}

Ref<ClickHandler> CanvasInput::ClickHandlerAt(Vec2 pixel) const {
    return LiveAtOrAbove<ClickHandler>(ObjectAt(pixel));
}

std::optional<Vec2> CanvasInput::PixelToReach(ClickHandler& handler) const {
    const Placement placement = Placement::Of(handler.Object());
    const Area screen{{}, Pointer().ScreenSize()};
    // The middle is tried first, then points at 20% and 80%, so a handler whose middle is covered
    // can still be reached. One that shows only between these nine points yields nothing.
    for (const float y : {0.5f, 0.2f, 0.8f}) {
        for (const float x : {0.5f, 0.2f, 0.8f}) {
            const Vec2 pixel = placement.ToScreen(placement.area.At({x, y}));
            if (screen.Contains(pixel) && ClickHandlerAt(pixel).Pointer() == &handler) return pixel;
        }
    }
    return std::nullopt;
}

void CanvasInput::Focus(Ref<TextInput> field) {
    if (focused_) focused_->SetFocused(false);
    focused_ = field;
    if (focused_) focused_->SetFocused(true);
}

void CanvasInput::Run(Phase phase) {
    if (phase != Phase::Input) return;
    DeliverKeys();
    DeliverWheel();

    const PointerInput& pointer = Pointer();
    if (pointer.WentDown()) Press(pointer.PressPosition());
    // Must come before Release, which clicks only if `pressed_` was set here; so a press that goes
    // down and up within one frame still clicks.
    if (clicked_ || dragged_) Hold(pointer.Position());
    if (pointer.WentUp()) Release();
}

void CanvasInput::Press(Vec2 pixel) {
    // Any press takes the keyboard from the field, also one that lands on no canvas object.
    Focus({});
    const Ref<SceneObject> target = ObjectAt(pixel);
    if (target) Pointer().ClaimForCanvas();
    clicked_ = LiveAtOrAbove<ClickHandler>(target);
    dragged_ = LiveAtOrAbove<DragHandler>(target);
    pressedAt_ = pixel;
    dragging_ = false;
}

void CanvasInput::Hold(Vec2 pixel) {
    if (dragged_ && !dragged_->IsLive()) dragged_ = nullptr;
    if (dragged_ && !dragging_ && Length(pixel - pressedAt_) > kDragDistance) {
        dragging_ = true;
        LetGoOfClick();
        // Begins where the pointer went down, not where it is now; OnDragged follows in the same
        // frame with the current pixel.
        dragged_->OnDragBegan(pressedAt_);
    }
    if (dragged_ && dragging_) dragged_->OnDragged(pixel);
    // Sliding off the handler unpresses it, and sliding back presses it again.
    if (clicked_) clicked_->pressed_ = clicked_->interactable && ClickHandlerAt(pixel) == clicked_;
}

void CanvasInput::Release() {
    // Both handlers are copied and the members emptied before the callbacks run, so a reaction
    // finds no handler still held.
    const Ref<ClickHandler> clicked = clicked_ && clicked_->pressed_ ? clicked_ : nullptr;
    const Ref<DragHandler> dragged = std::exchange(dragged_, nullptr);
    LetGoOfClick();
    if (dragged && dragging_) dragged->OnDragEnded();
    if (clicked) clicked->OnClick();
}

void CanvasInput::LetGoOfClick() {
    if (clicked_) clicked_->pressed_ = false;
    clicked_ = nullptr;
}

void CanvasInput::DeliverWheel() {
    // Taken even if nothing is there to scroll, so that old turns don't pile up.
    const float notches = std::exchange(notches_, 0.0f);
    if (notches == 0) return;
    if (const auto handler = LiveAtOrAbove<DragHandler>(ObjectAt(Pointer().Position())))
        handler->OnWheel(notches);
}

void CanvasInput::DeliverKeys() {
    if (focused_ && !focused_->IsLive()) Focus({});
    if (focused_ && !typed_.empty()) {
        // Typing stops at the first Enter: "ab\ncd" types "ab", gives up the keyboard and drops
        // "cd". Without an Enter, `substr` takes everything.
        const size_t enter = typed_.find(kEnter);
        focused_->Type(std::string_view(typed_).substr(0, enter));
        if (enter != typed_.npos) Focus({});
    }
    // Keys that came while no field had the keyboard are dropped too.
    typed_.clear();
}

}  // namespace engine
