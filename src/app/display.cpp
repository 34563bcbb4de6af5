/*
 * Runs the two ends of a frame: waiting for it, then drawing and presenting it.
 */
#include "app/display.h"

#include <thread>

namespace app {

std::optional<double> Display::AwaitFrame(int framesPerSecond, Input input) {
    std::this_thread::sleep_until(pacer_.Due());
    // Once closed, no further frame is begun.
    if (!window_.TakeEvents(input)) return std::nullopt;
    return pacer_.BeginFrame(platform::FramePacer::Clock::now(), framesPerSecond);
}

void Display::Show() {
    renderer_.Draw();
    window_.Present();
}

}  // namespace app
