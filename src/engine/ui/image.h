// Images on the canvas, each filling its object's rectangle.
#pragma once

#include <optional>

#include "engine/core/text.h"
#include "engine/scene/component.h"
#include "engine/ui/image_material.h"
#include "engine/ui/sprite.h"

namespace engine {

class Camera;

// What images and texts share. Lengths are canvas units.
class Graphic : public Component {
public:
    Color color;
    float outline = 0;  // its width
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadow;  // its offset
    Color shadowColor{0, 0, 0, 0.25f};

    void Describe(FieldTable& table) override;

protected:
    Graphic() = default;
};

enum class FillDirection { Right, Up };

inline EnumNames NamesOf(FillDirection) {
    return {"Right", "Up"};
}

// A sprite, as large as fits with its proportions kept and tinted by `color`; without one, a rounded box.
class Image : public Graphic {
public:
    Ref<Sprite> sprite;
    // In place of the sprite: what that camera sees, over the whole rectangle, and nothing while the camera
    // is switched off. Give the camera the role ForImages, and a background, which may be clear.
    Ref<Camera> camera;
    // The share of it that is shown.
    float fillAmount = 1;
    FillDirection fillDirection = FillDirection::Right;
    // For a box: its corners, and the colour at its lower edge.
    float radius = 0;
    std::optional<Color> fadeTo;
    // An image that is meant to hold a sprite shows nothing while it has none.
    bool needsSprite = false;
    // A press on it reaches nothing behind it, on the canvas or in the level.
    bool blocks = false;
    ImageMaterial material;

    virtual ImageMaterial DrawingMaterial() const { return material; }

    void Describe(FieldTable& table) override;
};

}  // namespace engine
