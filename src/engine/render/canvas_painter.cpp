/*
 * Draws the live canvases with one shader program, a quad at a time. Paint walks each canvas depth
 * first, and PaintObject hands down a placement and a Look that gather scaling, opacity, tint and
 * clipping; PaintImage and PaintText build a Quad, which Draw puts on screen, over a shadow if it
 * has one. Sprites and text are turned into textures and cached by key, while camera pictures are
 * painted anew. Because such painting can happen halfway through the walk and disturb the GL
 * state, BeginDrawing sets that state up again afterwards.
 */
#include "engine/render/canvas_painter.h"

#include "engine/camera/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/model_sprite.h"
#include "engine/render/world_painter.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

namespace engine {
namespace {

constexpr float kPressedDarkening = 0.85f;  // of a pressed button's colours
constexpr float kDisabledGrey = 0.8f;       // how far a disabled button's colours are drained
constexpr uint64_t kPictureFrames = 120;    // that a picture is kept unused
constexpr int kCameraSamples = 4;           // per pixel of a camera's picture, at the high quality level

// The shader receives these as floats and tells them apart at 0.5 and 1.5, so the order has to
// match its own.
enum class Mode { Box, Picture, Text };

// One quad a call: the four corners come from the vertex's number.
constexpr const char* kVertex = R"(
uniform vec2 screenSize;
uniform vec2 corner, across, upward;  // pixels
out vec2 share;

void main() {
    share = vec2(float(gl_VertexID % 2), float(gl_VertexID / 2));
    vec2 pixel = corner + across * share.x + upward * share.y;
    gl_Position = vec4(pixel / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Colours leave it multiplied by their opacity.
constexpr const char* kFragment = R"(
uniform float mode;  // 0 box, 1 picture, 2 text
uniform vec2 boxSize;  // pixels
uniform float radius, outline;
uniform vec4 color, lowerColor, outlineColor, shadowColor;
uniform float asShadow;
uniform float fill, fillUp;
uniform float opacity, darken, grey, flash, alphaClip;
uniform sampler2D picture;
in vec2 share;
out vec4 pixel;

vec4 Opaque(vec4 c) { return vec4(c.rgb * c.a, c.a); }

float BoxDistance(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - halfSize + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

void main() {
    if (fill <= 0.0) discard;
    vec4 c;
    if (mode < 0.5) {
        // A box that is partly filled is a shorter box, with its corners rounded as far as it allows.
        vec2 shown = boxSize * (fillUp > 0.5 ? vec2(1.0, fill) : vec2(fill, 1.0));
        float d = BoxDistance(share * boxSize - shown * 0.5, shown * 0.5, min(radius, 0.5 * min(shown.x, shown.y)));
        vec4 body = mix(lowerColor, color, share.y);
        vec4 straight = outline > 0.0 ? mix(outlineColor, body, clamp(0.5 - (d + outline), 0.0, 1.0)) : body;
        c = Opaque(straight) * clamp(0.5 - d, 0.0, 1.0);
    } else if ((fillUp > 0.5 ? share.y : share.x) > fill) {
        discard;
    } else if (mode < 1.5) {
        c = texture(picture, share) * vec4(color.rgb, 1.0) * color.a;
    } else {
        vec4 t = texture(picture, share);
        vec4 letters = Opaque(color) * t.r;
        c = letters + Opaque(outlineColor) * t.g * (1.0 - letters.a);
    }
    if (asShadow > 0.5) c = Opaque(shadowColor) * c.a;
    c.rgb = mix(c.rgb, vec3(c.a), flash);
    c.rgb = mix(c.rgb, vec3(dot(c.rgb, vec3(0.3, 0.59, 0.11))), grey) * darken;
    c *= opacity;
    if (alphaClip > 0.0 && c.a < 0.004) discard;
    pixel = c;
}
)";

GLenum Comparison(float number) {
    static constexpr GLenum kComparisons[] = {GL_NEVER,   GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                              GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    // The number indexes the table from 1 to 8: 3 is GL_EQUAL. Anything else, 0 included, lets
    // everything pass.
    const int index = static_cast<int>(number);
    return index >= 1 && index <= 8 ? kComparisons[index] : GL_ALWAYS;
}

GLenum Operation(float number) {
    switch (static_cast<int>(number)) {
        case 1:
            return GL_ZERO;
        case 2:
            return GL_REPLACE;
        default:
            return GL_KEEP;
    }
}

void UseMaterial(const ImageMaterial& material) {
    glStencilFunc(Comparison(material.stencilComparison), static_cast<GLint>(material.stencil),
                  static_cast<GLuint>(material.stencilReadMask));
    // Only the last operation can change the stencil, which happens where the stencil test passes;
    // there is no depth test to fail.
    glStencilOp(GL_KEEP, GL_KEEP, Operation(material.stencilOperation));
    glStencilMask(static_cast<GLuint>(material.stencilWriteMask));
    const int mask = static_cast<int>(material.colorMask);
    // Red is the highest of the four bits: 15 writes all channels, 1 only alpha, and 0 no colour
    // at all, while the stencil can still be written.
    glColorMask((mask & 8) != 0, (mask & 4) != 0, (mask & 2) != 0, (mask & 1) != 0);
}

Area ScreenBounds(const Placement& placement) {
    // Starts from one corner and grows to take in the other three, because on a turned placement
    // any of them can be outermost. The result is upright, so a turned area gets a box larger than
    // itself.
    Area bounds{placement.ToScreen(placement.area.min), placement.ToScreen(placement.area.min)};
    for (const Vec2 share : {Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec2 corner = placement.ToScreen(placement.area.At(share));
        bounds.min = {std::min(bounds.min.x, corner.x), std::min(bounds.min.y, corner.y)};
        bounds.max = {std::max(bounds.max.x, corner.x), std::max(bounds.max.y, corner.y)};
    }
    return bounds;
}

template <class T>
Ref<T> Live(const SceneObject& object) {
    // A component that is present but not live counts as missing, so callers need just one check.
    const Ref<T> component = object.Get<T>();
    return component && component->IsLive() ? component : nullptr;
}

std::string KeyOf(const void* address) {
    return std::to_string(reinterpret_cast<uintptr_t>(address));
}

}  // namespace

// A parallelogram in pixels, and how to fill it.
struct CanvasPainter::Quad {
    // The corner is where both shares are 0; across and upward lead from it to its neighbours, and
    // need not be at right angles.
    Vec2 corner, across, upward;
    Mode mode = Mode::Box;
    GLuint picture = 0;
    Color color, lowerColor, outlineColor;
    float radius = 0, outline = 0;  // pixels
    float fill = 1;
    FillDirection fillDirection = FillDirection::Right;
    ImageMaterial material;
    Vec2 shadow;  // pixels
    Color shadowColor;
};

CanvasPainter::CanvasPainter(WorldPainter& world) : world_(world), program_(kVertex, kFragment) {}

void CanvasPainter::Paint(GLuint framebuffer, Vec2 screenSize) {
    // Counted even when there is no canvas, so that cached pictures go on ageing and get dropped.
    ++frame_;
    // A copy, so that changes to the live list during painting do not upset the loop. A canvas may
    // have gone by its turn, hence the check below.
    const std::vector<Ref<Canvas>> canvases = Use<Canvases>().live;
    if (canvases.empty()) return DropUnusedPictures();
    screenSize_ = screenSize;
    framebuffer_ = framebuffer;
    BeginDrawing();
    // glClear obeys the stencil mask, so all bits are opened first.
    glStencilMask(~0u);
    glClear(GL_STENCIL_BUFFER_BIT);

    for (const Ref<Canvas>& canvas : canvases) {
        if (!canvas || !canvas->IsLive()) continue;
        SceneObject& root = canvas->Object();
        PaintObject(root, Placement::Of(root), {});
    }

    // The last quad's scissor, stencil and colour settings would otherwise carry over into
    // whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(~0u);
    DropUnusedPictures();
}

void CanvasPainter::BeginDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, static_cast<int>(screenSize_.x), static_cast<int>(screenSize_.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The shader's colours are already multiplied by alpha, so the source factor is one;
    // multiplying again would darken soft edges.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_STENCIL_TEST);
    glActiveTexture(GL_TEXTURE0);
    // The vertices carry no attributes, but a core profile still wants a vertex array bound to
    // draw.
    glBindVertexArray(emptyLayout_);
    program_.Use();
    program_.Set("screenSize", screenSize_);
    glUniform1i(program_.Uniform("picture"), 0);
}

// Placement and look are copies, so what an object changes reaches its descendants and not its
// siblings. Its own image comes first, then its text, then its children in order, each over the
// last.
void CanvasPainter::PaintObject(SceneObject& object, Placement placement, Look look) {
    // Groups multiply: 0.5 within 0.5 leaves 0.25.
    if (const Ref<CanvasGroup> group = Live<CanvasGroup>(object)) look.opacity *= group->opacity;
    if (look.opacity <= 0) return;
    if (const Ref<Button> button = Live<Button>(object)) {
        if (button->IsPressed()) {
            placement.right = placement.right * button->pressedScale;
            placement.up = placement.up * button->pressedScale;
            look.darken *= kPressedDarkening;
        }
        if (!button->interactable && button->greysOut) look.grey = kDisabledGrey;
    }
    if (Live<Clip>(object)) {
        const Area bounds = ScreenBounds(placement);
        // Nested clips narrow down to what they share, and an object's clip applies to its own
        // image and text as well.
        look.clip = look.clip ? look.clip->Within(bounds) : bounds;
    }
    if (placement.IsFlat()) return;

    if (const Ref<Image> image = Live<Image>(object)) PaintImage(*image, placement, look);
    if (const Ref<TextLabel> label = Live<TextLabel>(object)) PaintText(*label, placement, look);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (child.IsActive()) PaintObject(child, placement.OfChild(child), look);
    }
}

void CanvasPainter::PaintImage(const Image& image, const Placement& placement, const Look& look) {
    if (image.needsSprite && !image.sprite) return;
    const float unit = Length(placement.right);  // pixels in a canvas unit, along its width
    Quad quad{.color = image.color,
              .lowerColor = image.fadeTo.value_or(image.color),
              .outlineColor = image.outlineColor,
              .radius = image.radius * unit,
              .outline = image.outline * unit,
              .fill = image.fillAmount,
              .fillDirection = image.fillDirection,
              .material = image.DrawingMaterial(),
              .shadow = placement.right * image.shadow.x + placement.up * image.shadow.y,
              .shadowColor = image.shadowColor};

    Area area = placement.area;
    if (image.camera) {
        if (!image.camera->IsLive()) return;
        // Rendered at the size it covers on screen, and at least 1 pixel, since a tiny image could
        // round to 0.
        const int width = std::max(1, static_cast<int>(std::lround(area.Size().x * unit)));
        const int height = std::max(1, static_cast<int>(std::lround(area.Size().y * Length(placement.up))));
        quad.mode = Mode::Picture;
        quad.picture = PictureOf(image, *image.camera, width, height);
    } else if (image.sprite) {
        // As large as fits, with its proportions kept.
        const Vec2 size = image.sprite->Size();
        // The tighter direction decides: a sprite of 50 by 50 in an area of 200 by 100 is scaled
        // by 2, to 100 by 100 about the centre.
        const float fits = std::min(area.Size().x / size.x, area.Size().y / size.y);
        const Vec2 half = size * (fits / 2);
        area = {area.Center() - half, area.Center() + half};
        const int width = std::max(1, static_cast<int>(std::lround(area.Size().x * unit)));
        const int height = std::max(1, static_cast<int>(std::lround(area.Size().y * Length(placement.up))));
        const Sprite& sprite = *image.sprite;
        quad.mode = Mode::Picture;
        // The size is part of the key, so a sprite shown at another size gets a picture of its own
        // instead of a stretched one.
        quad.picture = PictureOf(Text(KeyOf(&sprite), ' ', width, 'x', height),
                                 [&] { return DrawSprite(sprite, width, height); });
    }
    quad.corner = placement.ToScreen(area.min);
    quad.across = placement.right * area.Size().x;
    quad.upward = placement.up * area.Size().y;
    Draw(quad, look);
}

void CanvasPainter::PaintText(const TextLabel& label, const Placement& placement, const Look& look) {
    if (label.text.empty()) return;
    const Vec2 units{Length(placement.right), Length(placement.up)};  // pixels in a canvas unit
    const TextSetting setting{label.size * units.y, label.align, label.wrap, label.outline * units.y};
    const int width = std::max(1, static_cast<int>(std::lround(placement.area.Size().x * units.x)));
    const int height = std::max(1, static_cast<int>(std::lround(placement.area.Size().y * units.y)));
    // Holds what shapes the letters. Colours and shadow are left out because they are applied when
    // the quad is drawn, so changing them reuses the picture.
    const std::string key = Text(label.text, '\n', setting.size, ' ', label.align, ' ', setting.wrap, ' ',
                                 setting.outline, ' ', width, 'x', height);
    const Vec2 margin = Vec2{1, 1} * static_cast<float>(Typesetter::Margin(setting));

    // The margin is in pixels and the area in canvas units: 4 pixels at 2 per unit add 2 units on
    // each side.
    const Area area{placement.area.min - Vec2{margin.x / units.x, margin.y / units.y},
                    placement.area.max + Vec2{margin.x / units.x, margin.y / units.y}};
    const Quad quad{
        .corner = placement.ToScreen(area.min),
        .across = placement.right * area.Size().x,
        .upward = placement.up * area.Size().y,
        .mode = Mode::Text,
        .picture = PictureOf(key, [&] { return typesetter_.Set(label.text, setting, width, height); }),
        .color = label.color,
        .outlineColor = label.outlineColor,
        .shadow = placement.right * label.shadow.x + placement.up * label.shadow.y,
        .shadowColor = label.shadowColor,
    };
    Draw(quad, look);
}

void CanvasPainter::Draw(const Quad& quad, const Look& look) {
    if (look.clip) {
        const Area clip = *look.clip;
        // Clips that do not meet leave nothing to draw, and glScissor takes no negative size.
        if (clip.Size().x <= 0 || clip.Size().y <= 0) return;
        glEnable(GL_SCISSOR_TEST);
        const auto pixel = [](float at) { return static_cast<GLint>(std::lround(at)); };
        // Edges are rounded before the size is taken, so neighbouring clips meet exactly: 10.4 to
        // 20.6 becomes 10 to 21, 11 wide.
        glScissor(pixel(clip.min.x), pixel(clip.min.y), pixel(clip.max.x) - pixel(clip.min.x),
                  pixel(clip.max.y) - pixel(clip.min.y));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    // The shadow goes first, to lie under the quad.
    if (quad.shadow != Vec2{} && quad.shadowColor.a > 0) DrawOnce(quad, look, true);
    DrawOnce(quad, look, false);
}

void CanvasPainter::DrawOnce(const Quad& quad, const Look& look, bool asShadow) {
    const ShaderProgram& program = program_;
    program.Set("corner", quad.corner + (asShadow ? quad.shadow : Vec2{}));
    program.Set("across", quad.across);
    program.Set("upward", quad.upward);
    program.Set("mode", static_cast<float>(quad.mode));
    // Measured along the sides, so corner radius and outline stay in pixels on a turned quad.
    program.Set("boxSize", Vec2{Length(quad.across), Length(quad.upward)});
    program.Set("radius", quad.radius);
    program.Set("outline", quad.outline);
    program.Set("color", quad.color);
    program.Set("lowerColor", quad.lowerColor);
    program.Set("outlineColor", quad.outlineColor);
    program.Set("shadowColor", quad.shadowColor);
    program.Set("asShadow", asShadow ? 1.0f : 0.0f);
    program.Set("fill", quad.fill);
    program.Set("fillUp", quad.fillDirection == FillDirection::Up ? 1.0f : 0.0f);
    program.Set("opacity", look.opacity);
    program.Set("darken", look.darken);
    program.Set("grey", look.grey);
    program.Set("flash", quad.material.flash);
    program.Set("alphaClip", quad.material.alphaClip);
    // Applied in both passes, so a shadow is held to the same stencil test and colour mask as its
    // quad.
    UseMaterial(quad.material);
    glBindTexture(GL_TEXTURE_2D, quad.picture);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

GLuint CanvasPainter::PictureOf(const std::string& key, const auto& draw) {
    auto [entry, made] = pictures_.try_emplace(key);
    Picture& picture = entry->second;
    // Noted for old and new entries alike, since any use postpones the removal.
    picture.lastUsed = frame_;
    if (!made) return picture.texture;

    // Drawing comes before the bind, because a model sprite paints through the world painter and
    // can leave another texture bound.
    const Bitmap bitmap = draw();
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    // There is a single level and no mipmaps; the default minifying filter would expect them and
    // leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return picture.texture;
}

Bitmap CanvasPainter::DrawSprite(const Sprite& sprite, int width, int height) const {
    const auto* model = dynamic_cast<const ModelSprite*>(&sprite);
    if (!model) return sprite.Draw(width, height);
    Bitmap bitmap = model->Picture(world_, width, height);
    BeginDrawing();
    return bitmap;
}

GLuint CanvasPainter::PictureOf(const Image& image, const Camera& camera, int width, int height) {
    // Keyed by image and not by camera, so two images of different sizes that show one camera do
    // not fight over a target.
    CameraPicture& picture = cameraPictures_[&image];
    picture.lastUsed = frame_;
    const GLuint framebuffer = picture.target.Prepare(width, height);
    const bool smoothed = Use<Graphics>().QualityLevel() == Graphics::kHighQuality;
    // With smoothing, the camera paints into a multisampled target that the images share, and the
    // result is then resolved into the image's own.
    const GLuint target = smoothed ? sampled_.Prepare(width, height, kCameraSamples) : framebuffer;
    // The clear below obeys the scissor and colour mask that the previous quad left.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    world_.Paint(camera, target, {static_cast<float>(width), static_cast<float>(height)});
    if (smoothed) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    BeginDrawing();
    return picture.target.Texture();
}

void CanvasPainter::DropUnusedPictures() {
    // A picture last used in frame 100 survives frame 220 and goes in 221. Adding to lastUsed,
    // instead of subtracting from the frame number, keeps the unsigned sum from wrapping round in
    // the first 120 frames.
    std::erase_if(pictures_,
                  [this](const auto& entry) { return entry.second.lastUsed + kPictureFrames < frame_; });
    std::erase_if(cameraPictures_,
                  [this](const auto& entry) { return entry.second.lastUsed + kPictureFrames < frame_; });
}

}  // namespace engine
