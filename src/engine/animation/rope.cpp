/*
 * Simulates the rope as a row of points by Verlet integration: a point's speed is not stored but
 * follows from where it was one tick ago. OnEnabled lays the points out in a straight line, and
 * each late frame places the held ends and runs as many fixed ticks as the elapsed time covers. A
 * tick lets the points fall, then tightens the segments. The points live in the Line itself, and
 * previous_ must stay as long as they are.
 */
#include "engine/animation/rope.h"

#include "engine/content/field_table.h"
#include "engine/render/line.h"

namespace engine {
namespace {

constexpr float kTick = 1.0f / 120;  // seconds
constexpr float kGravity = 15;       // metres per second squared
constexpr float kSpeedKept = 0.97f;  // per tick
constexpr int kTighteningPasses = 6;

}  // namespace

void RopePin::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("follow", follow);
}

void Rope::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Required("pin", pin_);
    table.Field("length", length_);
    table.Field("segments", segments_);
    table.Field("drop", drop_);
}

void Rope::OnLoaded() {
    line_ = Sibling<Line>();
    if (!line_) throw ContentError("a Rope needs a Line on its object");
    // OnEnabled and Tighten divide by the number of segments, so zero is refused here.
    if (segments_ < 1 || length_ <= 0) throw ContentError("a rope has a length and at least one segment");
}

void Rope::OnEnabled() {
    previous_.clear();
    for (int i = 0; i <= segments_; ++i) {
        previous_.push_back(Lerp(Object().Position(), pin_->Position(),
                                 static_cast<float>(i) / static_cast<float>(segments_)));
    }
    line_->points = previous_;
}

void Rope::OnLateFrame() {
    std::vector<Vec3>& points = line_->points;
    points.front() = Object().DrawnPose().position;
    // A pinned end is put in place each frame, and falls from rest once it is let go.
    const bool pinned = pin_->Holds();
    if (pinned) points.back() = previous_.back() = pin_->Position();
    // Only whole ticks are run: a frame of 0.02 s runs two and leaves about 0.0033 s owed.
    for (owed_ += FrameTime(); owed_ >= kTick; owed_ -= kTick) {
        Fall(points, pinned);
        for (int pass = 0; pass < kTighteningPasses; ++pass) Tighten(points, pinned);
    }
}

void Rope::Fall(std::vector<Vec3>& points, bool pinned) {
    const size_t moving = pinned ? points.size() - 1 : points.size();
    for (size_t i = 1; i < moving; ++i) {
        // The exchange stores the present point as the previous one before the next line moves it.
        const Vec3 lastMove = points[i] - std::exchange(previous_[i], points[i]);
        points[i] += lastMove * kSpeedKept + kDown * (kGravity * kTick * kTick);
        if (drop_) points[i].y = std::max(points[i].y, points.front().y - *drop_ + line_->width / 2);
    }
}

void Rope::Tighten(std::vector<Vec3>& points, bool pinned) const {
    const float segmentLength = length_ / static_cast<float>(segments_);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 span = points[i + 1] - points[i];
        // Zero for a slack segment. A length of 3 over 12 segments allows 0.25 each, so a span of
        // 0.35 moves each free end by 0.05.
        const Vec3 excess = span - ClampLength(span, segmentLength);
        if (i > 0) points[i] += excess / 2;
        if (i + 2 < points.size() || !pinned) points[i + 1] -= excess / 2;
    }
}

}  // namespace engine
