/*
 * Guards the choice of quality level, turns a collection's listed shader variants into warm-up
 * requests, and names the fields that content can set.
 */
#include "engine/render/graphics.h"

#include "engine/content/field_table.h"

namespace engine {

void Graphics::SetQualityLevel(int level) {
    // An unknown level throws here, so the old one stays in force.
    if (level != kLowQuality && level != kHighQuality) {
        throw std::out_of_range(Text("there is no quality level ", level));
    }
    qualityLevel_ = level;
}

void ShaderVariantCollection::WarmUp() const {
    for (const ShaderVariant variant : variants) Use<Graphics>().WarmUp(variant);
}

void ShaderVariantCollection::Describe(FieldTable& table) {
    table.Required("variants", variants);
}

void PostProcessing::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("saturation", saturation);
    table.Field("vignette", vignette);
}

}  // namespace engine
