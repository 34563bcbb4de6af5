// Sets texts in the game's rounded type, as pictures for the canvas to draw.
#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/sprite.h"
#include "engine/ui/text_label.h"

namespace engine {

struct TextSetting {
    float size = 28;  // pixels
    Alignment align = Alignment::Center;
    bool wrap = false;
    float outline = 0;  // pixels
};

class Typesetter {
public:
    Typesetter();
    ~Typesetter();

    // Lines centred from top to bottom in a box of that many pixels, smaller where they would not fit, with a
    // margin of `Margin(setting)` all round for the outline. Red is the letters' coverage and green the
    // outline's, which lies under them; rows go from the bottom up.
    Bitmap Set(std::string_view text, const TextSetting& setting, int width, int height);
    static int Margin(const TextSetting& setting);

private:
    class Face;

    std::unique_ptr<Face> face_;
};

}  // namespace engine
