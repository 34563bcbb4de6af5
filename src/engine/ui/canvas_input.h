// Turns the pointer, the wheel and the keyboard into clicks, drags and typing on the canvases.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/world.h"
#include "engine/ui/control.h"

namespace engine {

class TextInput;

class CanvasInput final : public Service {
public:
    static constexpr char kBackspace = '\b';
    static constexpr char kEnter = '\n';

    // The frontmost object that takes a press at that pixel; empty where a press reaches the level.
    Ref<SceneObject> ObjectAt(Vec2 pixel) const;
    // What a press and release there would click, interactable or not.
    Ref<ClickHandler> ClickHandlerAt(Vec2 pixel) const;
    // A pixel at which the pointer reaches it; nothing when it is hidden, covered or off the screen.
    std::optional<Vec2> PixelToReach(ClickHandler& handler) const;

    // For whoever feeds the input. The canvas sees these in the next frame.
    void Type(std::string_view keys) { typed_ += keys; }
    void TurnWheel(float notches) { notches_ += notches; }

    // While a field has the keyboard, keys mean nothing else.
    bool IsTyping() const { return static_cast<bool>(focused_); }
    void Focus(Ref<TextInput> field);

    void Run(Phase phase) override;

private:
    void Press(Vec2 pixel);
    void Hold(Vec2 pixel);
    void Release();
    void LetGoOfClick();
    void DeliverWheel();
    void DeliverKeys();

    // Those who may answer the press that is going on.
    Ref<ClickHandler> clicked_;
    Ref<DragHandler> dragged_;
    Vec2 pressedAt_;
    bool dragging_ = false;

    Ref<TextInput> focused_;
    std::string typed_;
    float notches_ = 0;
};

}  // namespace engine
