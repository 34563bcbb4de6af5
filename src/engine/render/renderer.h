// Draws the current world's frame, at the size of its screen. It only looks: the game runs the same without
// it.
#pragma once

#include <memory>

#include "engine/render/picture.h"

namespace engine {

// An OpenGL ES 3.0 context must be current throughout its life.
class Renderer {
public:
    Renderer();
    ~Renderer();

    // Into the window's back buffer.
    void Draw();
    // Off the screen.
    Picture Capture();

private:
    class Device;

    std::unique_ptr<Device> device_;
};

}  // namespace engine
