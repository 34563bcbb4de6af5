/*
 * Reads the recipe's fields and the pass count from one table, then checks both once loaded.
 */
#include "engine/audio/audio_clip.h"

#include "engine/content/field_table.h"

namespace engine {

void AudioClip::Describe(FieldTable& table) {
    recipe_.Describe(table);
    table.Field("passes", passes_);
}

void AudioClip::OnLoaded() {
    if (passes_ < 1) throw ContentError("a clip has at least one pass");
    recipe_.Check();
}

}  // namespace engine
