/*
 * Shows and hides an object with up to three animations, for move, scale and fade, running
 * together. Show and Hide check isActive first, so a repeated call does nothing. An animated Hide
 * counts the animations it starts, and their ends come back to OnAnimationHide, where the last one
 * may deactivate the object. isActive goes false as soon as hiding begins, so Show can interrupt
 * it.
 */
#include "game/foundation/ui_animatable.h"

#include "engine/content/field_table.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rectangle.h"

namespace game {
namespace {

constexpr std::string_view kNoCanvasGroup = "There is no canvas group";

}  // namespace

void UIAnimatable::OnWake() {
    rectTransform = Sibling<Rectangle>();
    // Comes before isActive is read, so that an object hidden at the start counts as hidden and
    // the first Show is not refused.
    if (hideAtStart) Object().SetActive(false);
    isActive = Object().IsActive();
}

void UIAnimatable::OnDestroyed() {
    StopHides();
}

void UIAnimatable::Show() {
    if (isActive) return;
    // A hide still running would otherwise reach its end and deactivate the object just shown.
    StopHides();
    Object().SetActive(true);
    StartRoutine(InvokeOnShowAfterDelay());
    isActive = true;
    if (Move) moveAnimation.Show(*rectTransform);
    if (Scale) scaleAnimation.Show(*rectTransform);
    if (Fade) {
        if (Sibling<CanvasGroup>()) {
            fadeAnimation.Show(*rectTransform);
        } else {
            LogWarning(kNoCanvasGroup);
        }
    }
}

void UIAnimatable::Hide(bool instant) {
    if (!isActive) return;
    onHide.Invoke();
    isActive = false;
    if (instant) {
        // Deactivates whatever deactivateOnHide says, as this path starts no animation that could
        // do it later.
        Object().SetActive(false);
        return;
    }
    if (Move) StartHide(moveAnimation);
    if (Scale) StartHide(scaleAnimation);
    if (Fade) {
        if (Sibling<CanvasGroup>()) {
            StartHide(fadeAnimation);
        } else {
            LogWarning(kNoCanvasGroup);
        }
    }
}

Routine UIAnimatable::InvokeOnShowAfterDelay() {
    co_await Seconds(EventDelay);
    onShow.Invoke();
}

void UIAnimatable::StartHide(ZTUI::UIAnimation& animation) {
    // The callback keeps a plain `this`, so a hide must not outlive the component; OnDestroyed
    // stops them.
    animation.OnEndEvent = [this] { OnAnimationHide(); };
    animation.Hide(*rectTransform);
    ++animationCount;
}

void UIAnimatable::StopHides() {
    moveAnimation.StopHide();
    scaleAnimation.StopHide();
    fadeAnimation.StopHide();
    animationCount = 0;
}

void UIAnimatable::OnAnimationHide() {
    // Compares the count from before the decrement: with move and fade hiding, the first end sees
    // 2 and the second sees 1, which deactivates.
    if (animationCount-- == 1 && deactivateOnHide) Object().SetActive(false);
}

void UIAnimatable::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("EventDelay", EventDelay);
    table.Field("onShow", onShow);
    table.Field("onHide", onHide);
    table.Field("Move", Move);
    table.Field("moveAnimation", moveAnimation);
    table.Field("Scale", Scale);
    table.Field("scaleAnimation", scaleAnimation);
    table.Field("Fade", Fade);
    table.Field("fadeAnimation", fadeAnimation);
    table.Field("deactivateOnHide", deactivateOnHide);
    table.Field("hideAtStart", hideAtStart);
    table.State("animationCount", animationCount);
    table.State("isActive", isActive);
    table.Operation("Show", this, &UIAnimatable::Show);
    table.Operation("Hide", this, &UIAnimatable::Hide);
}

}  // namespace game
