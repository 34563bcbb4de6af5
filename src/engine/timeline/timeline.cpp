/*
 * Reads a timeline from content and does the arithmetic of its clips. Describe registers the
 * readers, which check the times, fill in what was left out and sort each track, so that a
 * director can rely on clips ordered by start and markers by time.
 */
#include "engine/timeline/timeline.h"

#include <algorithm>

#include "engine/content/field_table.h"

namespace engine {
namespace {

float ReadSeconds(const Node& node, std::string_view expected, bool zeroAllowed) {
    const double seconds = node.Number();
    if (seconds < 0 || (!zeroAllowed && seconds == 0)) node.FailExpecting(expected);
    return static_cast<float>(seconds);
}

TimelineClip ReadClip(const Node& node, Reader& reader) {
    node.AllowKeys({"name", "start", "duration", "speed", "animation"});
    TimelineClip clip;
    clip.animation = ReadAs<Ref<AnimationClip>>(node.Require("animation"), reader);
    clip.name = node["name"] ? node["name"].Scalar() : clip.animation->Name();
    if (const Node start = node["start"]) clip.start = ReadSeconds(start, "0 seconds or more", true);
    if (const Node speed = node["speed"]) clip.speed = ReadSeconds(speed, "a speed above 0", false);
    // Needs the speed read above: an animation of 3 seconds at speed 2 gets 1.5 seconds. The speed
    // is above 0, so the division holds.
    clip.duration = node["duration"] ? ReadSeconds(node["duration"], "0 seconds or more", true)
                                     : clip.animation->Length() / clip.speed;
    return clip;
}

TimelineSignal ReadSignal(const Node& node) {
    node.AllowKeys({"at", "signal"});
    return {ReadSeconds(node.Require("at"), "0 seconds or more", true), node.Require("signal").Scalar()};
}

TimelineTrack ReadTrack(const Node& node, Reader& reader) {
    node.AllowKeys({"name", "clips", "signals"});
    TimelineTrack track{node["name"] ? node["name"].Scalar() : std::string()};
    const Node clips = node["clips"];
    const Node signals = node["signals"];
    if (clips && signals) node.Fail("a track has either clips or signals, not both");
    if (signals) {
        track.kind = TrackKind::Signal;
        for (const Node& item : signals.Items()) track.signals.push_back(ReadSignal(item));
        // Stable, so markers at the same time keep their written order.
        std::ranges::stable_sort(track.signals, {}, &TimelineSignal::at);
    } else {
        for (const Node& item : clips.Items()) track.clips.push_back(ReadClip(item, reader));
        std::ranges::stable_sort(track.clips, {}, &TimelineClip::start);
    }
    return track;
}

}  // namespace

double TimelineClip::Progress(double time) const {
    // Not clamped: for a clip that starts at 2 with speed 2 and a 4-second animation, time 5 gives
    // 1.5 passes, and a time before the start gives a negative number.
    return (time - start) * speed / animation->Length();
}

float Timeline::Length(std::optional<float> written, const std::vector<TimelineTrack>& tracks) {
    // A written duration wins even when clips or markers lie beyond it. Otherwise a clip ending at
    // 4 and a marker at 5 give 5, and no tracks give 0.
    if (written) return *written;
    float end = 0;
    for (const TimelineTrack& track : tracks) {
        for (const TimelineClip& clip : track.clips) end = std::max(end, clip.End());
        for (const TimelineSignal& marker : track.signals) end = std::max(end, marker.at);
    }
    return end;
}

void Timeline::Describe(FieldTable& table) {
    table.Custom("duration", [this](const Node& node, Reader&) {
        writtenDuration_ =
            SaysNone(node) ? std::nullopt : std::optional(ReadSeconds(node, "0 seconds or more", true));
    });
    table.Custom("tracks", [this](const Node& node, Reader& reader) {
        tracks_.clear();
        for (const Node& item : node.Items()) tracks_.push_back(ReadTrack(item, reader));
    });
}

}  // namespace engine
