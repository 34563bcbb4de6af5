/*
 * Draws a frame from the live cameras and the canvas, either into the window or into an off-screen
 * buffer that can be read back. Both ways start with BeginFrame, which takes the screen's size
 * into width_ and height_; the off-screen buffers and the copies depend on it. DrawInto then fixes
 * the order: main camera, cameras behind the canvas, canvas, cameras in front, each camera
 * followed by its overlays.
 */
#include "engine/render/renderer.h"

#include "engine/render/canvas_painter.h"
#include "engine/render/world_painter.h"

namespace engine {
namespace {

constexpr GLuint kWindow = 0;  // its framebuffer
constexpr int kSamples = 4;    // per pixel, at the high quality level

}  // namespace

class Renderer::Device {
public:
    Device() : canvas_(world_) {}

    void DrawToWindow() {
        BeginFrame();
        if (IsSmoothed()) {
            // Samples can only be merged into a buffer of their own format, which the window's may not be.
            Copy(DrawOffScreen(), kWindow);
        } else {
            DrawInto(kWindow);
        }
    }

    Picture Capture() {
        BeginFrame();
        // Bound anew, since a merge of samples leaves the multisampled buffer bound for reading,
        // and glReadPixels cannot read from that.
        glBindFramebuffer(GL_FRAMEBUFFER, DrawOffScreen());
        Picture picture{width_, height_, std::vector<uint8_t>(size_t{4} * width_ * height_)};
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
        return picture;
    }

private:
    static bool IsSmoothed() { return Use<Graphics>().QualityLevel() == Graphics::kHighQuality; }

    void BeginFrame() {
        width_ = static_cast<int>(Pointer().ScreenSize().x);
        height_ = static_cast<int>(Pointer().ScreenSize().y);
        for (int i = 0; i < kShaderVariantCount; ++i) {
            const auto variant = static_cast<ShaderVariant>(i);
            if (Use<Graphics>().IsWarmedUp(variant)) world_.Program(variant);
        }
    }

    // Returns the framebuffer that holds the picture.
    GLuint DrawOffScreen() {
        // Prepared even when smoothing, as the single-sampled buffer that the samples are merged
        // into.
        const GLuint plain = plain_.Prepare(width_, height_, 0);
        const GLuint target = IsSmoothed() ? sampled_.Prepare(width_, height_, kSamples) : plain;
        DrawInto(target);
        if (target != plain) Copy(target, plain);
        return plain;
    }

    void DrawInto(GLuint framebuffer) {
        if (const Ref<Camera> main = Camera::Main()) {
            DrawWithStack(*main, framebuffer);
        } else {
            // Without a main camera the frame still needs a clean start, so it is cleared to
            // opaque black before the other cameras and the canvas draw over it.
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        DrawCameras(CameraRole::BehindCanvas, framebuffer);
        DrawCanvas(framebuffer);
        DrawCameras(CameraRole::InFrontOfCanvas, framebuffer);
    }

    void DrawCameras(CameraRole role, GLuint framebuffer) {
        for (const Camera* camera : Camera::AllLive()) {
            if (camera->role == role) DrawWithStack(*camera, framebuffer);
        }
    }

    void DrawWithStack(const Camera& camera, GLuint framebuffer) {
        world_.Paint(camera, framebuffer, Pointer().ScreenSize());
        for (const Ref<Camera>& overlay : camera.stack) {
            if (overlay && overlay->IsLive()) world_.Paint(*overlay, framebuffer, Pointer().ScreenSize());
        }
    }

    void DrawCanvas(GLuint framebuffer) { canvas_.Paint(framebuffer, Pointer().ScreenSize()); }

    void Copy(GLuint from, GLuint to) const {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        // OpenGL ES 3.0 merges samples only between identical rectangles, so this cannot scale as
        // well.
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    // Declared before canvas_, whose constructor takes it: members are initialised in this order.
    WorldPainter world_;
    CanvasPainter canvas_;
    RenderTarget plain_, sampled_;
    int width_ = 0, height_ = 0;
};

Renderer::Renderer() : device_(std::make_unique<Device>()) {}

// Defined here because unique_ptr can only delete a Device whose definition is known.
Renderer::~Renderer() = default;

void Renderer::Draw() {
    device_->DrawToWindow();
}

Picture Renderer::Capture() {
    return device_->Capture();
}

}  // namespace engine
