// A point of view onto the world. It looks along its object's forward direction.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/listed_component.h"

namespace engine {

// A frame is the main camera's picture, those of its stack, of the cameras behind the canvas, the canvas, and
// those of the cameras in front of it. A camera for images is drawn only into the canvas images that show it.
enum class CameraRole { Main, Overlay, BehindCanvas, InFrontOfCanvas, ForImages };

inline EnumNames NamesOf(CameraRole) {
    return {"Main", "Overlay", "BehindCanvas", "InFrontOfCanvas", "ForImages"};
}

// Viewport points run from 0 to 1 across the screen and screen points are pixels, both from the bottom left.
// Their z is the distance in front of the camera.
class Camera final : public ListedComponent<Camera> {
public:
    // Empty when no live camera has that role.
    static Ref<Camera> Main();

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const { return ViewportToScreen(WorldToViewport(point)); }
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    static Vec3 ViewportToScreen(Vec3 point);
    static Vec3 ScreenToViewport(Vec3 point);

    // Half the width and height that it sees on a screen of that size; in perspective, one metre ahead.
    Vec2 HalfView(Vec2 screenSize) const;

    void Describe(FieldTable& table) override;
    void OnLoaded() override;

    CameraRole role = CameraRole::Main;
    // Degrees from bottom to top on a 9:16 screen. A screen of any other shape shows that much and more.
    float fieldOfView = 60;
    bool orthographic = false;
    float orthographicSize = 5;  // half the height that it then sees
    float nearClip = 0.5f;
    float farClip = 300;
    LayerMask layers = kAllLayers;  // content lists `layers` or `hiddenLayers`
    // Without one, the main camera shows the sky and any other shows what was drawn before it.
    std::optional<Color> background;
    bool postProcessing = true;
    // Overlay cameras, drawn over this one's picture in this order.
    std::vector<Ref<Camera>> stack;
};

}  // namespace engine
