// A window with an OpenGL ES 3.0 context, and the mouse, touch screen and keyboard that go with it.
#pragma once

#include <memory>

#include "engine/core/math.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

class Window {
public:
    // A hidden one is only there for its context, and needs no display.
    enum class Mode { Shown, Hidden };
    enum class Input { Deliver, Ignore };

    // Throws one line that says what is missing. The context is current for as long as the window lives.
    explicit Window(Mode mode);

    // Hands what has happened to the current world. Does not return while the window is minimised.
    // False once the player has closed it.
    bool TakeEvents(Input input);
    // Shows what has been drawn.
    void Present();
    void Resize(engine::Vec2 pixels);

private:
    struct Video {
        explicit Video(Mode mode);
        Video(const Video&) = delete;
        ~Video();
    };

    void Deliver(const SDL_Event& event) const;
    engine::Vec2 PixelSize() const;
    engine::Vec2 PixelsPerPoint() const;
    engine::Vec2 ToPixel(int x, int y) const;

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace platform
