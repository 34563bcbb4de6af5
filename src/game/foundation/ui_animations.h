// The movements with which a view comes and goes: in from a screen edge, up from a smaller size, in from
// transparent, and each of them back again.
#pragma once

#include <functional>

#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace engine {
class FieldTable;
class Rectangle;
}  // namespace engine

namespace game {

// Moves it from where it stands when the tween begins.
Tween TweenAnchoredPosition(Rectangle& rectangle, Vec2 to, float seconds);

namespace ZTUI {

enum class ScreenPosition { Top, Bottom, Left, Right };

inline EnumNames NamesOf(ScreenPosition) {
    return {"Top", "Bottom", "Left", "Right"};
}

// The timing that all kinds share. A kind is a record inside the view that it moves, and acts on that view's
// rectangle.
class UIAnimation {
public:
    virtual ~UIAnimation() = default;

    engine::Ease Ease = engine::Ease::OutQuad;
    float Delay = 0;      // seconds before a show begins
    float HideDelay = 0;  // seconds before a hide begins
    float Time = 0;       // seconds that a show or a hide takes
    // Unaffected by the game's time scale.
    bool Unscaled = true;
    // Called when a hide has ended.
    std::function<void()> OnEndEvent;

    virtual void Show(Rectangle& rectTransform) = 0;
    virtual void Hide(Rectangle& rectTransform) = 0;
    void OnHide();
    // The running hide ends where it is, and its end callback never comes.
    void StopHide() const { hiding.Kill(); }

    void Describe(FieldTable& table);

protected:
    // With this animation's ease and clock, after `delay` seconds.
    Tween Timed(Tween tween, float delay) const;
    // Ends with OnHide, unless it is stopped.
    void StartHide(Tween tween);

private:
    Tween hiding;
};

class UIMoveAnimation final : public UIAnimation {
public:
    ScreenPosition From = ScreenPosition::Bottom;

    // Where the view stands when it is off beyond that edge, as an anchored position.
    static Vec2 EdgePosition(ScreenPosition edge);

    void Show(Rectangle& rectTransform) override;
    void Hide(Rectangle& rectTransform) override;
    void Describe(FieldTable& table);
};

class UIScaleAnimation final : public UIAnimation {
public:
    float From = 0;  // the scale that it grows from

    void Show(Rectangle& rectTransform) override;
    void Hide(Rectangle& rectTransform) override;
    void Describe(FieldTable& table);
};

// Fades the view's canvas group; a view without one is left alone, and its hide never ends.
class UIFadeAnimation final : public UIAnimation {
public:
    float From = 0;  // the opacity that it fades in from and out to

    // The fade begins at once: `Delay` is not applied to it.
    void Show(Rectangle& rectTransform) override;
    void Hide(Rectangle& rectTransform) override;
    void Describe(FieldTable& table);
};

}  // namespace ZTUI
}  // namespace game
