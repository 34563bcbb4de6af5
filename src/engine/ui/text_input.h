// A field for one line of text. A click gives it the keyboard.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"
#include "engine/ui/text_label.h"

namespace engine {

class TextInput final : public ClickHandler {
public:
    const std::string& Value() const { return value_; }
    void SetValue(std::string value);

    // For CanvasInput. A backspace character takes the last character away.
    void Type(std::string_view keys);
    void SetFocused(bool focused);

    void Describe(FieldTable& table) override;

private:
    void OnWake() override { Show(); }
    void OnClick() override;
    void Show();

    Ref<TextLabel> label_;
    Ref<SceneObject> placeholder_;  // shown while it is empty and idle
    std::string value_;
    int maxLength_ = 32;  // characters
    bool focused_ = false;
};

}  // namespace engine
