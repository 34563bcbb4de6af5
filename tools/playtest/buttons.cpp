/*
 * Turns the path of an object into a pixel that works its ClickHandler, or into a Failure that
 * says why there is none. Asked for one button, it has to give a reason; asked for all of them, it
 * passes over those that cannot be pressed.
 */
#include "playtest/buttons.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_input.h"
#include "engine/ui/placement.h"
#include "playtest/condition.h"

namespace playtest {

using namespace engine;

namespace {

ClickHandler& HandlerAt(const SceneObject& object) {
    const Ref<ClickHandler> handler = object.Get<ClickHandler>();
    if (!handler) throw Failure(object.Path() + " is neither a button nor a text field");
    return *handler;
}

}  // namespace

bool IsShown(const std::string& path) {
    return HandlerAt(FindObject(path)).IsLive();
}

Vec2 PixelOfButton(const std::string& path) {
    const SceneObject& object = FindObject(path);
    ClickHandler& handler = HandlerAt(object);
    // Hidden is tested first, so a button that is both hidden and disabled is reported as hidden.
    if (!handler.IsLive()) throw Failure(object.Path() + " is hidden");
    if (!handler.interactable) throw Failure(object.Path() + " is disabled");

    const CanvasInput& input = Use<CanvasInput>();
    if (const std::optional<Vec2> pixel = input.PixelToReach(handler)) return *pixel;
    // No pixel reaches the button, so whatever lies at its origin is named as the cover; with
    // nothing there, it is out of reach.
    const Ref<SceneObject> cover = input.ObjectAt(Placement::Of(object).origin);
    throw Failure(object.Path() + (cover ? " is covered by " + cover->Path() : " is out of reach"));
}

std::vector<Vec2> PixelsOfVisibleButtons() {
    std::vector<Vec2> pixels;
    for (const Ref<Canvas>& canvas : Use<Canvases>().live) {
        for (const Ref<ClickHandler>& handler : canvas->Object().GetAllBelow<ClickHandler>()) {
            const std::optional<Vec2> pixel = Use<CanvasInput>().PixelToReach(*handler);
            if (pixel && handler->interactable) pixels.push_back(*pixel);
        }
    }
    return pixels;
}

}  // namespace playtest
