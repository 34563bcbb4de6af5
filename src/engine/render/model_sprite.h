// A sprite that is a picture of a template's shapes, so that a thing which has a model needs no drawing of
// its own: `icon: {type: ModelSprite, model: husky}`.
#pragma once

#include <map>
#include <utility>

#include "engine/content/template.h"
#include "engine/ui/sprite.h"

namespace engine {

class WorldPainter;

// Drawn off the screen, once for each size that it is shown at, and kept. The model stands as the template
// has it, seen along `view` from as far as it takes to fill the picture, in the light of the current sky.
class ModelSprite final : public Sprite {
public:
    ModelSprite() = default;
    explicit ModelSprite(Ref<Template> shown) : model(std::move(shown)) {}

    const Bitmap& Picture(WorldPainter& painter, int width, int height) const;

    void Describe(FieldTable& table) override;

    Ref<Template> model;
    // The direction of the view, as Euler angles in degrees: from a little above the model's front, and
    // to its right.
    Vec3 view{14, 215, 0};

private:
    mutable std::map<std::pair<int, int>, Bitmap> pictures_;
};

}  // namespace engine
