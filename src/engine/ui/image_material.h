// How an image is drawn, as numbers that are set by name.
#pragma once

#include <string_view>

namespace engine {

struct ImageMaterial {
    // "_StencilComp": 1 never, 2 less, 3 equal, 4 at most, 5 greater, 6 not equal, 7 at least, 8 always.
    float stencilComparison = 8;
    // "_Stencil": the value that is compared and written.
    float stencil = 0;
    // "_StencilOp", where the comparison passes: 0 keep, 1 zero, 2 replace.
    float stencilOperation = 0;
    float stencilWriteMask = 255;  // "_StencilWriteMask"
    float stencilReadMask = 255;   // "_StencilReadMask"
    // "_ColorMask": 8 red, 4 green, 2 blue, 1 opacity.
    float colorMask = 15;
    // "_UseUIAlphaClip": unless it is 0, transparent pixels leave the stencil alone.
    float alphaClip = 0;
    // "_Flash": 0 shows the image's own colours, 1 a white silhouette.
    float flash = 0;

    // Throws for a name that is not listed above.
    void SetFloat(std::string_view name, float value);

    friend bool operator==(const ImageMaterial&, const ImageMaterial&) = default;
};

}  // namespace engine
