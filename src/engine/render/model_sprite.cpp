/*
 * Paints a model on the first request for a size and answers later requests for it from the kept
 * pictures.
 */
#include "engine/render/model_sprite.h"

#include "engine/content/field_table.h"
#include "engine/render/world_painter.h"

namespace engine {

const Bitmap& ModelSprite::Picture(WorldPainter& painter, int width, int height) const {
    // Map entries stay in place, so references handed out earlier outlast new sizes.
    auto [entry, made] = pictures_.try_emplace({width, height});
    if (made) entry->second = painter.PaintModel(model->Prototype(), Quat::FromEuler(view), width, height);
    return entry->second;
}

void ModelSprite::Describe(FieldTable& table) {
    Sprite::Describe(table);
    table.Required("model", model);
    table.Field("view", view);
}

}  // namespace engine
