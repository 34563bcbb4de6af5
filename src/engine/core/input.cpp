#include "engine/core/input.h"

namespace engine {

void PointerInput::BeginFrame() {
    wentDown_ = wentUp_ = false;
    auto change = pending_.begin();
    // What follows a release waits for the next frame, so that two quick taps stay two.
    for (; change != pending_.end() && !wentUp_; ++change) {
        if (change->kind == Change::Release) {
            wentUp_ = held_;
            held_ = false;
            continue;
        }
        position_ = change->position;
        if (change->kind == Change::Press && !held_) {
            wentDown_ = held_ = true;
            onCanvas_ = false;
            pressPosition_ = position_;
        }
    }
    pending_.erase(pending_.begin(), change);
}

}  // namespace engine
