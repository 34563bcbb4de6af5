// A sound, described by a recipe and turned into samples only when a device first wants to play it.
#pragma once

#include <string_view>

#include "engine/audio/recipe.h"
#include "engine/content/asset.h"

namespace engine {

class AudioClip final : public Asset {
public:
    static constexpr std::string_view kFolder = "sounds";

    // Seconds at pitch 1, over all its passes.
    float Length() const { return recipe_.length * static_cast<float>(passes_); }
    // How many times over the recipe's samples are played; a long background needs only a short recipe.
    int Passes() const { return passes_; }
    const SoundRecipe& Recipe() const { return recipe_; }

    void Describe(FieldTable& table) override;
    void OnLoaded() override;

private:
    SoundRecipe recipe_;
    int passes_ = 1;
};

}  // namespace engine
