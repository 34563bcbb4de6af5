/*
 * Doubles a camera's half height and scales it by the screen's shape, and fits an image into its
 * parent's area as it stands at the call; nothing here follows later changes.
 */
#include "game/foundation/screen_extensions.h"

#include "engine/core/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/placement.h"
#include "engine/ui/rectangle.h"

namespace game {

float CameraExtensions::GetOrthographicWorldScreenHeight(const Camera& camera) {
    return camera.orthographicSize * 2;
}

float CameraExtensions::GetOrthographicWorldScreenWidth(const Camera& camera) {
    const Vec2 screen = Pointer().ScreenSize();
    return GetOrthographicWorldScreenHeight(camera) * screen.x / screen.y;
}

Vec2 CanvasExtensions::SizeToParent(Image& image, float padding) {
    Rectangle& rectangle = *image.Sibling<Rectangle>();
    const Ref<SceneObject> parent = image.Object().Parent();
    if (!image.sprite || !parent) return rectangle.Extent();

    Vec2 room = Placement::Of(*parent).area.Size() * (1 - padding);
    if (RoundToInt(ToEuler(image.Object().LocalRotation()).z) % 180 == 90) std::swap(room.x, room.y);
    const Vec2 picture = image.sprite->Size();
    const float aspect = picture.x / picture.y;
    Vec2 size{room.y * aspect, room.y};
    // Full height is tried first: in a room of 200 by 100, an aspect of 3 gives 300 by 100, which
    // is too wide, so it becomes 200 by about 67.
    if (size.x > room.x) size = {room.x, room.x / aspect};

    // Adds only the gap between the wanted and the present extent, as `size` need not equal the
    // extent.
    rectangle.size = rectangle.size + size - rectangle.Extent();
    return size;
}

}  // namespace game
