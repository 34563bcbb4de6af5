/*
 * Works out a canvas's scale and keeps the shared list of live canvases sorted by order. A canvas
 * joins that list when it is enabled and leaves it when it is disabled.
 */
#include "engine/ui/canvas.h"

#include "engine/content/field_table.h"
#include "engine/ui/canvas_input.h"

namespace engine {

float Canvas::PixelsPerUnit() const {
    const Vec2 screen = Pointer().ScreenSize();
    // The tighter axis decides: a 1080 by 1600 window over a 540 by 960 design gives min(2, 1.67)
    // = 1.67. Counting at least 1 pixel keeps the scale above 0.
    return std::min(std::max(screen.x, 1.0f) / designSize_.x, std::max(screen.y, 1.0f) / designSize_.y);
}

void Canvas::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("designSize", designSize_);
    table.Field("order", order_);
}

void Canvas::OnLoaded() {
    if (designSize_.x <= 0 || designSize_.y <= 0) throw ContentError("expected a designSize above 0");
}

void Canvas::OnEnabled() {
    std::vector<Ref<Canvas>>& live = Use<Canvases>().live;
    // Behind those of equal order in the list, so among equals the one enabled last lies in front.
    live.insert(std::ranges::upper_bound(live, order_, {}, [](const auto& one) { return one->order_; }),
                this);
    Use<CanvasInput>();
}

void Canvas::OnDisabled() {
    std::erase(Use<Canvases>().live, Ref<Canvas>(this));
}

void CanvasGroup::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("opacity", opacity);
    table.Field("takesPointer", takesPointer);
    table.Operation("SetTakesPointer", this, &CanvasGroup::SetTakesPointer);
}

}  // namespace engine
