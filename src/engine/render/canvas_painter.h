// Draws the live canvases over the picture of the level, back to front, and each one's objects parents
// first: boxes, sprites and texts, faded by their groups, cut by their clips, and marked or masked through
// the stencil as their images' materials say.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/gl.h"
#include "engine/render/typesetter.h"
#include "engine/ui/placement.h"
#include "engine/ui/sprite.h"

namespace engine {

class Camera;
class Image;
class SceneObject;
class Sprite;
class TextLabel;
class WorldPainter;

class CanvasPainter {
public:
    // The world painter draws the pictures of cameras and models that images show.
    explicit CanvasPainter(WorldPainter& world);

    void Paint(GLuint framebuffer, Vec2 screenSize);

private:
    // What the objects above pass on to those below them.
    struct Look {
        float opacity = 1;
        float darken = 1;          // a factor on the colours
        float grey = 0;            // how far the colours are drained
        std::optional<Area> clip;  // in pixels
    };
    struct Quad;
    struct Picture {
        GlTexture texture;
        uint64_t lastUsed = 0;  // the number of the frame
    };
    struct CameraPicture {
        TextureTarget target;
        uint64_t lastUsed = 0;
    };

    void PaintObject(SceneObject& object, Placement placement, Look look);
    void PaintImage(const Image& image, const Placement& placement, const Look& look);
    void PaintText(const TextLabel& label, const Placement& placement, const Look& look);
    // Its shadow first, where the graphic has one.
    void Draw(const Quad& quad, const Look& look);
    void DrawOnce(const Quad& quad, const Look& look, bool asShadow);
    // The state that drawing on the canvas needs; whatever draws a picture in between changes it.
    void BeginDrawing() const;
    // Made on first use, and dropped once it has gone unused for a while.
    GLuint PictureOf(const std::string& key, const auto& draw);
    Bitmap DrawSprite(const Sprite& sprite, int width, int height) const;
    // Drawn anew in every frame.
    GLuint PictureOf(const Image& image, const Camera& camera, int width, int height);
    void DropUnusedPictures();

    WorldPainter& world_;
    ShaderProgram program_;
    GlVertexArray emptyLayout_;
    Typesetter typesetter_;
    std::unordered_map<std::string, Picture> pictures_;
    std::unordered_map<const Image*, CameraPicture> cameraPictures_;
    RenderTarget sampled_;  // for a camera's picture at the high quality level
    uint64_t frame_ = 0;
    GLuint framebuffer_ = 0;
    Vec2 screenSize_;
};

}  // namespace engine
