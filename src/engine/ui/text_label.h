// A text on the canvas, centred from top to bottom in its object's rectangle.
#pragma once

#include <string>

#include "engine/ui/image.h"

namespace engine {

enum class Alignment { Left, Center, Right };

inline EnumNames NamesOf(Alignment) {
    return {"Left", "Center", "Right"};
}

// A text that is too large for its rectangle is drawn smaller.
class TextLabel final : public Graphic {
public:
    std::string text;  // UTF-8
    float size = 28;   // canvas units
    Alignment align = Alignment::Center;
    // Breaks lines between words.
    bool wrap = false;

    void SetText(std::string value) { text = std::move(value); }

    void Describe(FieldTable& table) override;
};

}  // namespace engine
