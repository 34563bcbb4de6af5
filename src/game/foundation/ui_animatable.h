// A view of the screen: shows and hides its object, with a move, a scale and a fade if it wants them, and
// tells content when it does.
#pragma once

#include "game/foundation/ui_animations.h"
#include "game/prelude.h"

namespace engine {
class Rectangle;
}

namespace game {

class UIAnimatable final : public Component {
public:
    float EventDelay = 0;  // game seconds between a show and `onShow`
    Listeners onShow;
    Listeners onHide;  // at once
    bool Move = false;
    ZTUI::UIMoveAnimation moveAnimation;
    bool Scale = false;
    ZTUI::UIScaleAnimation scaleAnimation;
    // Needs a canvas group on the view.
    bool Fade = false;
    ZTUI::UIFadeAnimation fadeAnimation;
    // Once the hide animations have ended.
    bool deactivateOnHide = true;
    bool hideAtStart = true;

    // Does nothing while it is shown. Hide animations that are still running are stopped first, so that
    // they cannot deactivate the view after it has come back.
    void Show();
    // Does nothing while it is hidden. Without `instant` the object stays active while the animations run.
    void Hide(bool instant);

    // Whether it counts as shown.
    bool IsActive() const { return isActive; }
    int AnimationCount() const { return animationCount; }

    void Describe(FieldTable& table) override;

private:
    void OnWake() override;
    void OnDestroyed() override;

    Routine InvokeOnShowAfterDelay();
    void StartHide(ZTUI::UIAnimation& animation);
    void StopHides();
    void OnAnimationHide();

    Ref<Rectangle> rectTransform;
    int animationCount = 0;  // hide animations still running
    bool isActive = false;
};

}  // namespace game
