// The primary pointer (mouse, finger or script) and the screen that it moves on.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

// Positions are pixels from the bottom left corner.
class PointerInput {
public:
    // The pointer went down, or up, in this frame. A quick tap can do both.
    bool WentDown() const { return wentDown_; }
    bool WentUp() const { return wentUp_; }
    bool IsHeld() const { return held_; }
    Vec2 Position() const { return position_; }
    Vec2 ScreenSize() const { return screenSize_; }
    // Where it last went down.
    Vec2 PressPosition() const { return pressPosition_; }

    // A press went down in this frame, and not on a button or a blocking image: a tap in the level.
    bool WentDownInLevel() const { return wentDown_ && !onCanvas_; }
    void ClaimForCanvas() { onCanvas_ = true; }

    // For whoever feeds the pointer. The game sees these in the next frame.
    void Press(Vec2 position) { pending_.push_back({Change::Press, position}); }
    void MoveTo(Vec2 position) { pending_.push_back({Change::Move, position}); }
    void Release() { pending_.push_back({Change::Release, {}}); }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }

    // For the frame loop.
    void BeginFrame();

private:
    struct Change {
        enum { Press, Move, Release } kind;
        Vec2 position;
    };

    std::vector<Change> pending_;
    Vec2 position_;
    Vec2 pressPosition_;
    Vec2 screenSize_{540, 960};
    bool held_ = false;
    bool wentDown_ = false;
    bool wentUp_ = false;
    bool onCanvas_ = false;
};

// The current world's pointer.
PointerInput& Pointer();

}  // namespace engine
