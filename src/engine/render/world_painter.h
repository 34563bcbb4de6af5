// Draws the world as one camera sees it: shadows, solid shapes, the sky, and then whatever is see-through.
#pragma once

#include <array>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/graphics.h"
#include "engine/ui/sprite.h"

namespace engine {

class WorldPainter {
public:
    WorldPainter();

    void Paint(const Camera& camera, GLuint framebuffer, Vec2 screenSize);
    // The shapes of the object and all below it, live or not, framed to fill a picture of that size on a
    // clear ground, seen with that rotation.
    Bitmap PaintModel(const SceneObject& model, Quat rotation, int width, int height);
    // Built on first use.
    const ShaderProgram& Program(ShaderVariant variant);

private:
    struct IndexRange {
        size_t first = 0;
        GLsizei count = 0;
    };

    struct ShadowMap {
        ShadowMap();

        GlTexture depth;
        GlFramebuffer framebuffer;
    };

    void UploadMeshes();
    void PaintShadowMap(const View& sun);
    void PaintSky(const Camera& camera, const View& view, Vec2 screenSize);
    const ShaderProgram& UseProgram(ShaderVariant variant, const View& view);
    void Upload(const DrawList& list);
    void Draw(const std::vector<Batch>& batches);

    GlVertexArray shapeLayout_, emptyLayout_;
    GlBuffer vertices_, indices_, instances_;
    std::array<IndexRange, kMeshCount> meshes_;
    std::array<std::optional<ShaderProgram>, kShaderVariantCount> programs_;
    std::optional<ShadowMap> shadowMap_;
    DrawList picture_, casters_;
    RenderTarget modelSampled_, modelPlain_;
};

}  // namespace engine
