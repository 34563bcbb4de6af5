/*
 * Lists the fields that images share with other graphics, then those that an image adds to them.
 */
#include "engine/ui/image.h"

#include "engine/camera/camera.h"
#include "engine/content/field_table.h"

namespace engine {

void Graphic::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("color", color);
    table.Field("outline", outline);
    table.Field("outlineColor", outlineColor);
    table.Field("shadow", shadow);
    table.Field("shadowColor", shadowColor);
}

// The material is not listed here: it keeps its defaults until code changes it, for instance
// through ImageMaterial::SetFloat.
void Image::Describe(FieldTable& table) {
    Graphic::Describe(table);
    table.Field("sprite", sprite);
    table.Field("camera", camera);
    table.Field("fillAmount", fillAmount);
    table.Field("fillDirection", fillDirection);
    table.Field("radius", radius);
    table.Field("fadeTo", fadeTo);
    table.Field("needsSprite", needsSprite);
    table.Field("blocks", blocks);
}

}  // namespace engine
