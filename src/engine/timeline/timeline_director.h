// Plays one timeline: it moves a playhead by game time, has the bound animators pose the clips under it, and
// sends the markers that it passes to signal receivers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/listeners.h"
#include "engine/scene/component.h"
#include "engine/timeline/timeline.h"

namespace engine {

class Animator;
class Reader;
class SignalReceiver;

// What a director does at the end of its timeline.
enum class DirectorWrap { None, Hold, Loop };

inline EnumNames NamesOf(DirectorWrap) {
    return {"None", "Hold", "Loop"};
}

// The outputs of its graph are the tracks, by number in the order written. It keeps a copy of the tracks of
// its own, so that changing a clip never touches the shared timeline. Deactivated or disabled, it stops and
// says so; destroyed, it stops without a word.
class TimelineDirector final : public Component {
public:
    // From time 0; it builds the graph if that is not built. Playing again restarts.
    void Play();
    // Hands the bound objects back to their animators, and raises `stopped`.
    void Stop();
    bool IsPlaying() const { return playing_; }
    // 0 once it has stopped.
    double Time() const { return time_; }
    float Duration() const { return Timeline::Length(writtenDuration_, tracks_); }

    Ref<Timeline> GetTimeline() const { return timeline_; }
    // Takes a copy of its tracks; while it plays, the graph is rebuilt at once.
    void SetTimeline(Ref<Timeline> timeline);
    std::vector<TimelineTrack>& Tracks() { return tracks_; }

    // Binds the outputs from the current tracks and the bindings as written, dropping those made at run time.
    void RebuildGraph();
    size_t OutputCount() const { return outputs_.size(); }
    // Takes effect at once, also while it plays. An output number past the end, or one that is not an
    // animation track, is a logged error.
    void BindAnimationOutput(size_t output, Ref<Animator> animator);

    DirectorWrap extrapolation = DirectorWrap::None;
    // When it stops, through Stop or at the end of the timeline with the wrap None.
    ListenerList<TimelineDirector&> stopped;

    void Describe(FieldTable& table) override;
    void OnLoaded() override;

private:
    friend class TimelineDirectors;

    struct Binding {
        std::optional<size_t> index;  // the track by number, or else
        std::string name;             // by name
        Ref<SceneObject> target;
        Location where;
    };

    struct Output {
        Ref<Animator> animator;
        Ref<SignalReceiver> receiver;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnStart() override;

    void ReadBindings(const Node& node, Reader& reader);
    std::optional<size_t> TrackOf(const Binding& binding) const;
    void BuildOutputs();
    // Moves the playhead by the frame's game time.
    void Advance();
    // Sends the markers in (from, to], or [from, to] when `fromIncluded`; false if a reaction played or
    // stopped the director meanwhile.
    bool SendSignals(double from, double to, bool fromIncluded);
    // Has the animators pose the clips at the playhead.
    void Pose();
    void ReleaseAnimators();
    void Halt(bool notify);

    Ref<Timeline> timeline_;
    bool playOnAwake_ = false;
    std::vector<Binding> bindings_;

    std::optional<float> writtenDuration_;
    std::vector<TimelineTrack> tracks_;
    std::vector<Output> outputs_;
    bool built_ = false;
    bool loading_ = false;
    bool playing_ = false;
    bool holding_ = false;  // at the end, with the wrap Hold
    double time_ = 0;
    uint64_t plays_ = 0;  // counts plays and stops, to notice one made by a reaction
    bool listed_ = false;
};

}  // namespace engine
