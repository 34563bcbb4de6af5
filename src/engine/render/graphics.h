// What the game may ask of the picture as a whole. All of it is harmless when nothing is drawn.
#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/listed_component.h"

namespace engine {

// The shader programs that draw the world.
enum class ShaderVariant { Sky, Lit, LitWithShadows, ShadowCaster, BlobShadow };
inline constexpr int kShaderVariantCount = static_cast<int>(ShaderVariant::BlobShadow) + 1;

inline EnumNames NamesOf(ShaderVariant) {
    return {"Sky", "Lit", "LitWithShadows", "ShadowCaster", "BlobShadow"};
}

class Graphics final : public Service {
public:
    // Level 0 has blob shadows and coarser shapes; level 1 has real shadows and smoothed edges.
    static constexpr int kLowQuality = 0;
    static constexpr int kHighQuality = 1;

    int QualityLevel() const { return qualityLevel_; }
    void SetQualityLevel(int level);

    // Has the program built with the next drawn frame, so that its first use does not cause a stutter.
    void WarmUp(ShaderVariant variant) { warmedUp_ |= 1u << static_cast<int>(variant); }
    bool IsWarmedUp(ShaderVariant variant) const { return warmedUp_ >> static_cast<int>(variant) & 1; }

private:
    int qualityLevel_ = kHighQuality;
    unsigned warmedUp_ = 0;
};

class ShaderVariantCollection final : public Asset {
public:
    void WarmUp() const;
    void Describe(FieldTable& table) override;

    std::vector<ShaderVariant> variants;
};

// At the high quality level, it grades the picture of each camera whose `postProcessing` is on.
class PostProcessing final : public ListedComponent<PostProcessing> {
public:
    void Describe(FieldTable& table) override;

    float saturation = 1.1f;  // 1 changes nothing
    float vignette = 0.15f;   // how much darker the corners are
};

}  // namespace engine
