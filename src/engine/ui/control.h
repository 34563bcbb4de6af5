// The bases of everything on the canvas that answers the pointer. Its object's rectangle takes presses, and
// so do blocking images below it.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Control : public Component {
protected:
    Control() = default;
};

// Hears of a press that is released on it without having become a drag.
class ClickHandler : public Control {
public:
    // When false it still stops presses, but looks disabled and does nothing.
    bool interactable = true;

    void SetInteractable(bool value) { interactable = value; }
    // The pointer went down on it, and is held and still on it.
    bool IsPressed() const { return pressed_; }

    void Describe(FieldTable& table) override;

private:
    friend class CanvasInput;

    virtual void OnClick() = 0;

    bool pressed_ = false;
};

// Hears of a press that moves, also one that began on a button below it. Positions are pixels.
class DragHandler : public Control {
private:
    friend class CanvasInput;

    virtual void OnDragBegan(Vec2 pointer) = 0;
    virtual void OnDragged(Vec2 pointer) = 0;
    virtual void OnDragEnded() = 0;
    // Positive is away from the player.
    virtual void OnWheel(float /*notches*/) {}
};

}  // namespace engine
