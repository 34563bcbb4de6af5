/*
 * Draws a sprite's figures into a bitmap of the asked size, computing each pixel from its distance
 * to the figure's edge. Draw paints onto a Sheet in passes, first the shared outline and then the
 * figures from back to front, and ToBitmap turns the float colours into bytes. The sheet keeps its
 * colours multiplied by their opacity throughout, as Bitmap expects.
 */
#include "engine/ui/sprite.h"

#include "engine/content/field_table.h"

namespace engine {
namespace {

// Paints figures over each other, smoothing their edges by the distance to them.
class Sheet {
public:
    // Starts fully clear. The count of pixels is multiplied as size_t so that a large sheet does
    // not overflow an int.
    Sheet(Vec2 size, int width, int height)
        : size_(size),
          width_(width),
          height_(height),
          pixel_{size.x / width, size.y / height},
          colors_(static_cast<size_t>(width) * height, Color{0, 0, 0, 0}) {}

    // The figure, grown by `margin` all round.
    void Paint(const Figure& figure, float margin, Color color) {
        // One pixel more than the figure reaches, so that the box holds the soft edge too.
        const Vec2 reach = Vec2{1, 1} * (figure.Reach() + margin) + pixel_;
        for (int copy = 0; copy < figure.around; ++copy) {
            // The copies share out a full circle: four of them stand at 0, 90, 180 and 270
            // degrees.
            const float turn = 360.0f * copy / figure.around;
            const Vec2 middle = Turned(figure.Middle(), turn) + size_ / 2;
            const Vec2 from = middle - reach, to = middle + reach;
            // The figure itself is not turned. Each sample point is turned back by the copy's
            // angle instead, and this direction is worked out once per copy.
            const Vec2 back = Turned({1, 0}, -turn);
            for (int y = Row(from.y), lastRow = Row(to.y); y <= lastRow; ++y) {
                for (int x = Column(from.x), lastColumn = Column(to.x); x <= lastColumn; ++x) {
                    // The middle of the pixel, measured from the middle of the drawing.
                    const Vec2 point = Vec2{(x + 0.5f) * pixel_.x, (y + 0.5f) * pixel_.y} - size_ / 2;
                    const float distance = figure.DistanceTo(Turned(point, back)) - margin;
                    // Distances are negative inside. A pixel centred on the edge is half covered,
                    // and one half a pixel further in is fully covered.
                    Blend(colors_[y * width_ + x], color, Clamp01(0.5f - distance / pixel_.x), figure.erase);
                }
            }
        }
    }

    Bitmap ToBitmap() const {
        Bitmap bitmap{width_, height_};
        bitmap.pixels.reserve(colors_.size() * 4);
        for (const Color& color : colors_) {
            // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128.
            for (const float channel : {color.r, color.g, color.b, color.a})
                bitmap.pixels.push_back(static_cast<uint8_t>(channel * 255 + 0.5f));
        }
        return bitmap;
    }

private:
    static void Blend(Color& below, Color color, float coverage, bool erase) {
        // Mixing towards an opaque colour by coverage times opacity leaves the result multiplied:
        // white at opacity 0.5 over nothing gives 0.5 in all four channels. An erasing figure
        // mixes towards clear, and its colour's opacity sets how much it takes away.
        const Color opaque = erase ? Color{0, 0, 0, 0} : Color{color.r, color.g, color.b, 1};
        if (coverage > 0) below = Lerp(below, opaque, coverage * color.a);
    }

    // Clamped before the cast, so a figure that reaches past the sheet still gives a valid index.
    int Column(float x) const { return static_cast<int>(std::clamp(x / pixel_.x, 0.0f, width_ - 1.0f)); }
    int Row(float y) const { return static_cast<int>(std::clamp(y / pixel_.y, 0.0f, height_ - 1.0f)); }

    Vec2 size_;
    int width_, height_;
    Vec2 pixel_;
    std::vector<Color> colors_;
};

}  // namespace

Bitmap Sprite::Draw(int width, int height) const {
    Sheet sheet(size_, width, height);
    for (const Figure& figure : figures_) {
        // Done for all figures before any is filled, so the line of one does not cross its
        // neighbour. It goes around a figure's own outline as well. Erasing figures are left out,
        // or they would cut into the line here.
        if (outline_ > 0 && !figure.erase) sheet.Paint(figure, figure.outline + outline_, outlineColor_);
    }
    for (const Figure& figure : figures_) {
        // The figure's own outline is a larger copy beneath its fill. Order matters: an erasing
        // figure removes what was painted before it, and later figures cover the hole.
        if (figure.outline > 0) sheet.Paint(figure, figure.outline, figure.outlineColor);
        sheet.Paint(figure, 0, figure.color);
    }
    return sheet.ToBitmap();
}

void Sprite::Describe(FieldTable& table) {
    table.Field("size", size_);
    table.Field("figures", figures_);
    table.Field("outline", outline_);
    table.Field("outlineColor", outlineColor_);
}

void Sprite::OnLoaded() {
    // Draw divides by the pixel's width in drawing units, which a size of 0 would make 0.
    if (size_.x <= 0 || size_.y <= 0) throw ContentError("expected a size above 0");
}

}  // namespace engine
