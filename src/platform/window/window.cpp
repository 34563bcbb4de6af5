/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into pointer, wheel and
 * typing input. The video subsystem, the window and the context are members in that order, because
 * each needs the one before it, and they are taken down in reverse. TakeEvents empties the queue
 * and keeps the pointer's screen size up to date, while Deliver sorts the events by kind. SDL
 * gives mouse positions in points from the top left; the pointer gets pixels from the bottom left,
 * so they pass through ToPixel.
 */
#include "platform/window/window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/ui/canvas_input.h"

namespace platform {
namespace {

using namespace engine;

// In the desktop's points, which are several pixels each on a dense screen.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kLeastSide = 200;
constexpr int kTitleBarHeight = 40;

[[noreturn]] void FailForLackOfGl() {
    throw std::runtime_error(Text("OpenGL ES 3.0 is not available: ", SDL_GetError()));
}

// Only to be asked once the video subsystem has started: before that the driver's name is null.
// SDL can start with a driver that shows nothing, and those are the names listed here.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

SDL_Window* Open(Window::Mode mode) {
    // The attributes have to be set before the window is created, since SDL chooses its pixel
    // format by them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // On a low desktop it is smaller, but of the same shape.
    SDL_Rect desktop;
    const bool isKnown = SDL_GetDisplayUsableBounds(0, &desktop) == 0;
    // With 768 usable points the height is 728 and the width 728 * 540 / 960 = 409. Multiplying
    // first matters, as 540 / 960 alone is 0 in whole numbers.
    const int height = isKnown ? std::clamp(desktop.h - kTitleBarHeight, kLeastSide, kHeight) : kHeight;
    const Uint32 flags =
        mode == Window::Mode::Shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    return SDL_CreateWindow("Zoomies", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            height * kWidth / kHeight, height, SDL_WINDOW_OPENGL | flags);
}

// The space bar is a finger on the middle of the screen.
void DeliverKey(const SDL_KeyboardEvent& key) {
    CanvasInput& canvas = Use<CanvasInput>();
    const SDL_Keycode code = key.keysym.sym;
    // Comes before the question about typing, so that a finger put down by the space bar is lifted
    // even if a field has taken the keyboard since.
    if (key.state == SDL_RELEASED) {
        if (code == SDLK_SPACE) Pointer().Release();
    } else if (canvas.IsTyping()) {
        // Only keys that produce no text are passed on here. Letters and spaces arrive as
        // SDL_TEXTINPUT, so a space typed into a field does not press the screen.
        if (code == SDLK_BACKSPACE) canvas.Type({&CanvasInput::kBackspace, 1});
        if (code == SDLK_RETURN || code == SDLK_KP_ENTER) canvas.Type({&CanvasInput::kEnter, 1});
    } else if (code == SDLK_SPACE && !key.repeat) {
        Pointer().Press(Pointer().ScreenSize() / 2);
    }
}

}  // namespace

Window::Video::Video(Mode mode) {
    // Without a runtime folder there is no Wayland, and looking for it prints a complaint.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,offscreen");
    // Nobody reads a hidden window's events, so an interrupt must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, mode == Mode::Hidden ? "1" : "0");
    // The click that brings the window to the front also counts as a press in the game. The hints
    // are set before the subsystem starts, which is when the driver is chosen.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(Text("there is no display to open a window on: ", SDL_GetError()));
    }
    if (mode == Mode::Shown && !HasDisplay()) {
        // The destructor does not run for a constructor that throws, so the subsystem is shut down
        // by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(
            "there is no display to open a window on: an X11 or Wayland desktop is needed");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Mode mode)
    : video_(mode),
      window_(Open(mode), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
    // Without a window there is no context either, so this one test covers both.
    if (!context_) FailForLackOfGl();
    SDL_SetWindowMinimumSize(window_.get(), kLeastSide, kLeastSide);
    // A late frame is shown at once, where the driver can do that, and not a whole refresh later.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

bool Window::TakeEvents(Input input) {
    const auto isMinimised = [this] { return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED; };
    // Set before any event is handled, so that a size changed through Resize counts even if no
    // event tells of it.
    Pointer().SetScreenSize(PixelSize());
    // Whether the window is minimised is asked again for each event: waiting ends with the one
    // that restores it, and the rest are polled until the queue is empty.
    for (SDL_Event event; isMinimised() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        if (event.type == SDL_WINDOWEVENT) Pointer().SetScreenSize(PixelSize());
        // With Input::Ignore the queue is still emptied, and closing and resizing still work.
        if (input == Input::Deliver) Deliver(event);
    }
    return true;
}

void Window::Present() {
    SDL_GL_SwapWindow(window_.get());
}

void Window::Resize(Vec2 pixels) {
    const Vec2 density = PixelsPerPoint();
    // SDL sizes windows in points: at a density of 2, 1080 by 1920 pixels ask for 540 by 960.
    SDL_SetWindowSize(window_.get(), RoundToInt(pixels.x / density.x), RoundToInt(pixels.y / density.y));
}

// The first finger on a touch screen arrives as the mouse.
void Window::Deliver(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Pointer().Press(ToPixel(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Pointer().Release();
            break;
        case SDL_MOUSEMOTION:
            Pointer().MoveTo(ToPixel(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            // The precise value keeps the fractions of a step that touchpads and fine wheels
            // report.
            Use<CanvasInput>().TurnWheel(event.wheel.preciseY);
            break;
        case SDL_TEXTINPUT:
            Use<CanvasInput>().Type(event.text.text);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            DeliverKey(event.key);
            break;
    }
}

Vec2 Window::PixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    // At least 1 by 1, so that dividing by the size meets no zero.
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

Vec2 Window::PixelsPerPoint() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {PixelSize().x / static_cast<float>(width), PixelSize().y / static_cast<float>(height)};
}

Vec2 Window::ToPixel(int x, int y) const {
    const Vec2 density = PixelsPerPoint();
    // The y axis is turned over: at a density of 2 and 1920 pixels of height, the point (100, 50)
    // becomes (200, 1820).
    return {static_cast<float>(x) * density.x, PixelSize().y - static_cast<float>(y) * density.y};
}

}  // namespace platform
