/*
 * Sets one number of a material by name, searching a table that pairs names with pointers to
 * members.
 */
#include "engine/ui/image_material.h"

#include <stdexcept>
#include <utility>

#include "engine/core/text.h"

namespace engine {

void ImageMaterial::SetFloat(std::string_view name, float value) {
    // A new property needs a line here as well as its member, or its name throws.
    // SetFloat("_Flash", 1) finds the last line and sets `flash` to 1.
    static constexpr std::pair<std::string_view, float ImageMaterial::*> kProperties[] = {
        {"_StencilComp", &ImageMaterial::stencilComparison},
        {"_Stencil", &ImageMaterial::stencil},
        {"_StencilOp", &ImageMaterial::stencilOperation},
        {"_StencilWriteMask", &ImageMaterial::stencilWriteMask},
        {"_StencilReadMask", &ImageMaterial::stencilReadMask},
        {"_ColorMask", &ImageMaterial::colorMask},
        {"_UseUIAlphaClip", &ImageMaterial::alphaClip},
        {"_Flash", &ImageMaterial::flash},
    };
    for (const auto& [known, property] : kProperties) {
        // Whole names are compared, so "_Stencil" never matches "_StencilOp".
        if (known != name) continue;
        this->*property = value;
        return;
    }
    throw std::invalid_argument(Text("an image's material has no property \"", name, '"'));
}

}  // namespace engine
