// The world's extent as an orthographic camera sees it, and fitting a picture into its parent on the canvas.
#pragma once

#include "engine/camera/camera.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

namespace game {

namespace CameraExtensions {

// In metres.
float GetOrthographicWorldScreenHeight(const Camera& camera);
float GetOrthographicWorldScreenWidth(const Camera& camera);

}  // namespace CameraExtensions

namespace CanvasExtensions {

// Makes the image as large as fits in its parent's rectangle less the share `padding`, with its sprite's
// proportions; an image turned a quarter of the way round fits its width to the parent's height. Returns the
// image's size, left as it was when the image has no sprite or no parent.
Vec2 SizeToParent(Image& image, float padding = 0);

}  // namespace CanvasExtensions

}  // namespace game
