// Two images that together cut a hole with the shape of one into the other. The masker is invisible and marks
// the stencil where its shape covers; the masked image is drawn only where it is not marked.
#pragma once

#include "engine/ui/image.h"
#include "game/prelude.h"

namespace game {

class UIInvertMasker final : public Image {
public:
    ImageMaterial DrawingMaterial() const override;
};

class UIInvertMasked final : public Image {
public:
    ImageMaterial DrawingMaterial() const override;
};

}  // namespace game
