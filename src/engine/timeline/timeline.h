// A cut scene's tracks: clips of animation laid out in time for the objects that a director binds, and signal
// markers for its receivers. docs/animation.md shows how one is written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/content/asset.h"
#include "engine/core/text.h"

namespace engine {

// One clip of an animation track.
struct TimelineClip {
    std::string name;  // as written
    float start = 0;   // seconds on the timeline
    float duration = 0;
    float speed = 1;
    Ref<AnimationClip> animation;

    const std::string& DisplayName() const { return name; }
    // Every clip of an animation track holds one.
    bool IsAnimationClip() const { return static_cast<bool>(animation); }
    Ref<AnimationClip> Animation() const { return animation; }
    // Keeps the clip's place and duration.
    void SetAnimation(Ref<AnimationClip> clip) { animation = clip; }

    float End() const { return start + duration; }
    // Passes of the animation at that time on the timeline.
    double Progress(double time) const;
};

// A marker on a signal track.
struct TimelineSignal {
    float at;  // seconds on the timeline
    std::string signal;
};

enum class TrackKind { Animation, Signal };

inline EnumNames NamesOf(TrackKind) {
    return {"Animation", "Signal"};
}

struct TimelineTrack {
    std::string name;
    TrackKind kind = TrackKind::Animation;
    std::vector<TimelineClip> clips;      // in order of their start
    std::vector<TimelineSignal> signals;  // in time order
};

class Timeline final : public Asset {
public:
    static constexpr std::string_view kFolder = "timelines";

    // As written, or else the end of the last clip or marker.
    float Duration() const { return Length(writtenDuration_, tracks_); }
    const std::vector<TimelineTrack>& Tracks() const { return tracks_; }

    std::optional<float> WrittenDuration() const { return writtenDuration_; }
    // The duration of a timeline with these tracks.
    static float Length(std::optional<float> written, const std::vector<TimelineTrack>& tracks);

    void Describe(FieldTable& table) override;

private:
    std::optional<float> writtenDuration_;
    std::vector<TimelineTrack> tracks_;
};

}  // namespace engine
