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

namespace engine {

class Image;
class SceneObject;
class TextLabel;

class CanvasPainter {
public:
    CanvasPainter();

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

    void PaintObject(SceneObject& object, Placement placement, Look look);
    void PaintImage(const Image& image, const Placement& placement, const Look& look);
    void PaintText(const TextLabel& label, const Placement& placement, const Look& look);
    // Its shadow first, where the graphic has one.
    void Draw(const Quad& quad, const Look& look);
    void DrawOnce(const Quad& quad, const Look& look, bool asShadow);
    // Made on first use, and dropped once it has gone unused for a while.
    GLuint PictureOf(const std::string& key, const auto& draw);
    void DropUnusedPictures();

    ShaderProgram program_;
    GlVertexArray emptyLayout_;
    Typesetter typesetter_;
    std::unordered_map<std::string, Picture> pictures_;
    uint64_t frame_ = 0;
    Vec2 screenSize_;
};

}  // namespace engine
