// The window and the renderer put together: the current world, shown to a person or photographed.
#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/window.h"

namespace app {

class Display {
public:
    using Mode = platform::Window::Mode;
    using Input = platform::Window::Input;

    // Throws one line that says what is missing.
    explicit Display(Mode mode) : window_(mode) {}

    // Sleeps until a frame is due and takes the window's events. Returns the seconds that the frame covers,
    // or nothing once the window has been closed.
    std::optional<double> AwaitFrame(int framesPerSecond, Input input);
    void Show();
    engine::Picture Capture() { return renderer_.Capture(); }
    void Resize(engine::Vec2 pixels) { window_.Resize(pixels); }

private:
    platform::Window window_;
    engine::Renderer renderer_;  // after the window, whose context it needs
    platform::FramePacer pacer_;
};

}  // namespace app
