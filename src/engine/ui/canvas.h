// The flat layer over the picture of the level. Objects below a canvas are drawn in order, parents first.
#pragma once

#include <vector>

#include "engine/scene/world.h"

namespace engine {

// Covers the window, scaled so that `designSize` just fits: a window of another shape has room to spare.
class Canvas final : public Component {
public:
    float PixelsPerUnit() const;
    int Order() const { return order_; }

    void Describe(FieldTable& table) override;
    void OnLoaded() override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Vec2 designSize_{540, 960};
    int order_ = 0;  // a higher one lies in front
};

// The world's live canvases, back to front.
struct Canvases final : Service {
    std::vector<Ref<Canvas>> live;
};

// Fades, or switches off the pointer for, its object and everything below it.
class CanvasGroup final : public Component {
public:
    float opacity = 1;
    // When false, presses pass through.
    bool takesPointer = true;

    void SetTakesPointer(bool takes) { takesPointer = takes; }

    void Describe(FieldTable& table) override;
};

// What lies below its object is seen and pressed only inside the object's rectangle, which must not be
// turned.
class Clip final : public Component {};

}  // namespace engine
