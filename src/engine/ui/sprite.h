// A picture for the canvas: a small vector drawing, so that it is crisp at any size.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/math.h"
#include "engine/ui/figure.h"

namespace engine {

// Rows from the bottom up; four bytes a pixel, with the colour already multiplied by the opacity.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

// A derived class may get its picture some other way.
class Sprite : public Asset {
public:
    static constexpr std::string_view kFolder = "sprites";

    // The drawing's extent in its own units. Its origin is the middle, and y is up.
    Vec2 Size() const { return size_; }
    virtual Bitmap Draw(int width, int height) const;

    void Describe(FieldTable& table) override;
    void OnLoaded() override;

private:
    Vec2 size_{100, 100};
    std::vector<Figure> figures_;  // back to front
    // One line around all the figures together.
    float outline_ = 0;
    Color outlineColor_;
};

}  // namespace engine
