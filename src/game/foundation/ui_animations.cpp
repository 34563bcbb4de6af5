/*
 * Turns each show or hide into one tween on the view's rectangle, its object's scale or its canvas
 * group. A show first snaps the view to its starting state and then tweens it to rest: position
 * zero, scale one or opacity 1. A hide starts from wherever the view stands. Hides go through
 * StartHide, which keeps the tween so that StopHide can kill it, and which reports the end through
 * OnHide to OnEndEvent; the tween of a show is not kept.
 */
#include "game/foundation/ui_animations.h"

#include "engine/content/field_table.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rectangle.h"

namespace game {

Tween TweenAnchoredPosition(Rectangle& rectangle, Vec2 to, float seconds) {
    return TweenValue(
        rectangle, [&rectangle] { return rectangle.AnchoredPosition(); },
        [&rectangle](Vec2 position) { rectangle.SetAnchoredPosition(position); }, to, seconds);
}

namespace ZTUI {
namespace {

// How far beyond an edge a view waits, in screens: below and above it a little further, so that a view
// taller than the screen is out of sight too.
constexpr float kEdgeWidths = 1;
constexpr float kEdgeHeights = 1.5f;

Tween TweenOpacity(CanvasGroup& group, float to, float seconds) {
    return TweenValue(
        group, [&group] { return group.opacity; }, [&group](float opacity) { group.opacity = opacity; }, to,
        seconds);
}

}  // namespace

void UIAnimation::OnHide() {
    // The callback is optional, and calling an empty std::function would throw.
    if (OnEndEvent) OnEndEvent();
}

Tween UIAnimation::Timed(Tween tween, float delay) const {
    return tween.WithEase(Ease).After(delay).InRealTime(Unscaled);
}

void UIAnimation::StartHide(Tween tween) {
    // The end callback holds `this`, so the animation must stay at its address while the hide
    // runs. Only the latest tween is kept: stop a running hide before starting another, or
    // StopHide can no longer reach it.
    hiding = Timed(tween, HideDelay).OnDone([this] { OnHide(); });
}

void UIAnimation::Describe(FieldTable& table) {
    table.Field("Ease", Ease);
    table.Field("Delay", Delay);
    table.Field("HideDelay", HideDelay);
    table.Field("Time", Time);
    table.Field("Unscaled", Unscaled);
}

Vec2 UIMoveAnimation::EdgePosition(ScreenPosition edge) {
    const Vec2 screen = Pointer().ScreenSize();
    switch (edge) {
        case ScreenPosition::Top:
            // On a screen 1920 high this is 1.5 * 1920 = 2880 above the resting place.
            return {0, kEdgeHeights * screen.y};
        case ScreenPosition::Bottom:
            return {0, -kEdgeHeights * screen.y};
        case ScreenPosition::Left:
            return {kEdgeWidths * screen.x, 0};
        case ScreenPosition::Right:
            return {-kEdgeWidths * screen.x, 0};
    }
    return {};
}

void UIMoveAnimation::Show(Rectangle& rectTransform) {
    rectTransform.SetOffsets({}, {});
    // The jump comes at once and only the tween waits for `Delay`, so the view spends the delay at
    // the edge and not in its final place.
    rectTransform.SetAnchoredPosition(EdgePosition(From));
    Timed(TweenAnchoredPosition(rectTransform, {}, Time), Delay);
}

void UIMoveAnimation::Hide(Rectangle& rectTransform) {
    StartHide(TweenAnchoredPosition(rectTransform, EdgePosition(From), Time));
}

void UIMoveAnimation::Describe(FieldTable& table) {
    UIAnimation::Describe(table);
    table.Field("From", From);
}

void UIScaleAnimation::Show(Rectangle& rectTransform) {
    rectTransform.Object().SetLocalScale(kOne * From);
    Timed(TweenScale(rectTransform.Object(), kOne, Time), Delay);
}

void UIScaleAnimation::Hide(Rectangle& rectTransform) {
    // Shrinks to nothing, not to `From`: with `From` at 0.5 a show grows from 0.5 to 1, but a hide
    // goes down to 0.
    StartHide(TweenScale(rectTransform.Object(), {}, Time));
}

void UIScaleAnimation::Describe(FieldTable& table) {
    UIAnimation::Describe(table);
    table.Field("From", From);
}

void UIFadeAnimation::Show(Rectangle& rectTransform) {
    const Ref<CanvasGroup> group = rectTransform.Object().Get<CanvasGroup>();
    if (!group) return;
    group->opacity = From;
    Timed(TweenOpacity(*group, 1, Time), 0);
}

void UIFadeAnimation::Hide(Rectangle& rectTransform) {
    const Ref<CanvasGroup> group = rectTransform.Object().Get<CanvasGroup>();
    // Unlike the show, the fade out does wait, for `HideDelay`.
    if (group) StartHide(TweenOpacity(*group, From, Time));
}

void UIFadeAnimation::Describe(FieldTable& table) {
    UIAnimation::Describe(table);
    table.Field("From", From);
}

}  // namespace ZTUI
}  // namespace game
