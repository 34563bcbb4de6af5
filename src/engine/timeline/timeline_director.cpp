/*
 * Plays a timeline by posing animators from its clips and sending its markers to signal receivers.
 * BuildOutputs turns the bindings into one output per track, at the same index as in the
 * director's own copy of the tracks. Play lists the director with the service below, which calls
 * Advance in the timelines phase; that moves the time, sends the signals passed through
 * SendSignals and then calls Pose. A reaction can call back into the director, so Play and Halt
 * raise a play count, by which the code that sent the signal knows to leave the new state alone.
 */
#include "engine/timeline/timeline_director.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/content/field_table.h"
#include "engine/scene/world.h"
#include "engine/timeline/signal_receiver.h"

namespace engine {

// Moves the playing directors, in the order in which they began, before the animators pose the frame.
class TimelineDirectors final : public Service {
public:
    void Add(TimelineDirector& director) {
        // A director that is already listed keeps its place when it is played again.
        if (!std::exchange(director.listed_, true)) directors_.push_back(director);
    }

    void Run(Phase phase) override {
        if (phase != Phase::Timelines) return;
        // By index: a signal's reaction may play another director.
        for (size_t i = 0; i < directors_.size(); ++i) {
            TimelineDirector* director = directors_[i].Pointer();
            if (!director || !director->IsLive() || !director->playing_) continue;
            Guarded(director, [=] { director->Advance(); });
        }
        // The flag is updated along with the entry, so that Add can list a dropped director again.
        std::erase_if(directors_, [](const auto& one) {
            return !one || !(one->listed_ = one->IsLive() && one->playing_);
        });
    }

private:
    std::vector<Ref<TimelineDirector>> directors_;
};

void TimelineDirector::Play() {
    if (!built_) BuildOutputs();
    playing_ = true;
    holding_ = false;
    // Playing always begins at 0, even when the director was already under way.
    time_ = 0;
    const uint64_t play = ++plays_;
    Use<TimelineDirectors>().Add(*this);
    // The empty range with its start included sends just the markers at 0, which Advance would
    // pass over because it leaves out its starting time.
    if (SendSignals(0, 0, true) && play == plays_) Pose();
}

void TimelineDirector::Stop() {
    if (playing_) Halt(true);
}

void TimelineDirector::Halt(bool notify) {
    playing_ = false;
    holding_ = false;
    time_ = 0;
    ++plays_;
    ReleaseAnimators();
    // Comes last, so a listener may call Play without the rest of the halt undoing it.
    if (notify) stopped.Invoke(*this);
}

void TimelineDirector::SetTimeline(Ref<Timeline> timeline) {
    timeline_ = timeline;
    writtenDuration_ = timeline ? timeline->WrittenDuration() : std::nullopt;
    tracks_ = timeline ? timeline->Tracks() : std::vector<TimelineTrack>();
    built_ = false;
    if (playing_) RebuildGraph();
}

void TimelineDirector::RebuildGraph() {
    // Has to come before BuildOutputs, which forgets the old animators; one that is no longer
    // bound would stay under the timeline's control.
    ReleaseAnimators();
    BuildOutputs();
    if (playing_) Pose();
}

void TimelineDirector::BindAnimationOutput(size_t output, Ref<Animator> animator) {
    // Built first, or the next Play would build the outputs and overwrite this binding. It is kept
    // in the outputs alone, so a later rebuild goes back to the bindings from content.
    if (!built_) BuildOutputs();
    if (output >= outputs_.size()) {
        return LogError(Object().Path(), ": the director has no output ", output, "; it has ",
                        outputs_.size());
    }
    if (tracks_[output].kind != TrackKind::Animation) {
        return LogError(Object().Path(), ": output ", output, " of the director is not an animation track");
    }
    const Ref<Animator> old = std::exchange(outputs_[output].animator, animator);
    const auto drives = [&old](const Output& one) { return one.animator == old; };
    // Several tracks may drive one animator: if outputs 0 and 2 share it, rebinding output 0
    // leaves it to output 2.
    if (old && old != animator && std::ranges::none_of(outputs_, drives)) old->ReleaseTimeline();
    if (playing_) Pose();
}

std::optional<size_t> TimelineDirector::TrackOf(const Binding& binding) const {
    if (binding.index) return *binding.index < tracks_.size() ? binding.index : std::nullopt;
    // When tracks share a name, the first one is found.
    const auto found = std::ranges::find(tracks_, binding.name, &TimelineTrack::name);
    return found == tracks_.end() ? std::nullopt : std::optional(size_t(found - tracks_.begin()));
}

// A binding that does not suit the tracks is a content error while the scene loads, and a logged error later,
// when the tracks may have come from another timeline.
void TimelineDirector::BuildOutputs() {
    const auto refuse = [&](const Binding& binding, const std::string& problem) {
        if (loading_ && timeline_) throw ContentError(binding.where, problem);
        LogError(Object().Path(), ": ", problem);
    };

    outputs_.assign(tracks_.size(), {});
    const Ref<SignalReceiver> own = Sibling<SignalReceiver>();
    for (size_t i = 0; i < tracks_.size(); ++i) {
        // The receiver beside the director is the default for signal tracks; a binding with a
        // target replaces it below.
        if (tracks_[i].kind == TrackKind::Signal) outputs_[i].receiver = own;
    }
    for (const Binding& binding : bindings_) {
        const std::optional<size_t> track = TrackOf(binding);
        if (!track) {
            refuse(binding, binding.index ? Text("the timeline has no track ", *binding.index)
                                          : Text("the timeline has no track named \"", binding.name, '"'));
            continue;
        }
        // An empty target keeps the default: the director's own receiver for a signal track, no
        // animator for an animation track.
        if (!binding.target) continue;
        Output& output = outputs_[*track];
        if (tracks_[*track].kind == TrackKind::Animation) {
            output.animator = binding.target->Get<Animator>();
            if (!output.animator) {
                refuse(binding, Text("expected \"", binding.target->Path(), "\" to have an Animator"));
            }
        } else {
            output.receiver = binding.target->Get<SignalReceiver>();
            if (!output.receiver) {
                refuse(binding, Text("expected \"", binding.target->Path(), "\" to have a SignalReceiver"));
            }
        }
    }
    built_ = true;
}

void TimelineDirector::Advance() {
    const double duration = Duration();
    if (holding_) {
        // The wrap mode may have changed during the hold. The time then stands at the duration, so
        // the code below loops or halts without sending the last markers again.
        if (extrapolation == DirectorWrap::Hold) return Pose();
        holding_ = false;
    }

    double from = time_;
    double to = time_ + FrameTime();
    bool fromIncluded = false;
    // With a duration of 4, a time of 3.5 and a frame of 1 second, a loop sends the markers after
    // 3.5 up to 4, then those from 0 to 0.5, and ends at 0.5. A long frame may go round several
    // times.
    while (to >= duration) {
        if (!SendSignals(from, duration, fromIncluded)) return;
        // Without the check for 0, a looping timeline of no length would subtract nothing forever.
        if (extrapolation != DirectorWrap::Loop || duration <= 0) break;
        to -= duration;
        from = 0;
        fromIncluded = true;
    }
    if (to < duration) {
        if (!SendSignals(from, to, fromIncluded)) return;
        time_ = to;
        return Pose();
    }

    time_ = duration;
    if (extrapolation == DirectorWrap::None) {
        Pose();  // what the timeline leaves an object without states at is its last frame
        return Halt(true);
    }
    // A looping timeline of no length also comes here; the next frame lifts the hold and tries
    // again.
    holding_ = true;
    Pose();
}

bool TimelineDirector::SendSignals(double from, double to, bool fromIncluded) {
    struct Due {
        const TimelineSignal* marker;
        size_t output;
    };
    std::vector<Due> due;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        for (const TimelineSignal& marker : tracks_[i].signals) {
            // The start is left out and the end counts, so a marker at 1.5 is sent by the frame
            // from 1 to 1.5 and not again by the one from 1.5 to 2.
            if ((marker.at > from || (fromIncluded && marker.at == from)) && marker.at <= to) {
                due.push_back({&marker, i});
            }
        }
    }
    // Markers at the same time go out in track order.
    std::ranges::stable_sort(due, {}, [](const Due& one) { return one.marker->at; });

    // A reaction may play, stop or retime the director, or change its tracks: copy what is due first.
    std::vector<std::pair<std::string, Ref<SignalReceiver>>> signals;
    for (const Due& one : due) signals.emplace_back(one.marker->signal, outputs_[one.output].receiver);
    const uint64_t play = plays_;
    for (size_t i = 0; i < signals.size(); ++i) {
        if (const Ref<SignalReceiver>& receiver = signals[i].second) {
            time_ = due[i].marker->at;
            receiver->React(signals[i].first);
        }
        // The play count is needed besides the flag: a reaction that stops and replays the
        // director leaves it playing, but in another play.
        if (plays_ != play || !playing_) return false;
    }
    return true;
}

void TimelineDirector::Pose() {
    // The last track that has a clip under the playhead for an animator wins; one with none lets it go, at
    // the end of the clip that it passed last.
    struct Posed {
        Animator* animator;
        const TimelineClip* under;
        const TimelineClip* passed;
    };
    std::vector<Posed> poses;
    const bool atEnd = time_ >= Duration();
    for (size_t i = 0; i < outputs_.size(); ++i) {
        Animator* animator = outputs_[i].animator.Pointer();
        if (!animator) continue;
        const TimelineClip* under = nullptr;
        const TimelineClip* passed = nullptr;
        for (const TimelineClip& clip : tracks_[i].clips) {
            if (!clip.animation) continue;
            // A clip's end is normally outside it, so that the next clip can take over there. At
            // the end of the timeline it counts: a clip from 2 to 5 still poses at 5 when the
            // duration is 5.
            const bool covers = clip.start <= time_ && (time_ < clip.End() || (atEnd && time_ <= clip.End()));
            // Clips are in order of start, so where two overlap the later one wins.
            if (covers) under = &clip;
            if (!covers && clip.End() <= time_) passed = &clip;
        }
        // One entry per animator, so a track with nothing under the playhead cannot release an
        // animator that another track poses.
        const auto known = std::ranges::find(poses, animator, &Posed::animator);
        if (known == poses.end()) {
            poses.push_back({animator, under, passed});
        } else if (under) {
            known->under = under;
        }
    }
    for (const auto& [animator, under, passed] : poses) {
        if (under) {
            animator->PoseTimelineClip(*under->animation, under->Progress(time_));
            continue;
        }
        if (passed && animator->IsDrivenByTimeline()) {
            // Frames seldom land on a clip's end: going from 1.98 to 2.01 skips an end at 2, so
            // the pose is taken at the end itself, not at the current time.
            animator->PoseTimelineClip(*passed->animation, passed->Progress(passed->End()));
        }
        animator->ReleaseTimeline();
    }
}

void TimelineDirector::ReleaseAnimators() {
    for (const Output& output : outputs_) {
        if (output.animator) output.animator->ReleaseTimeline();
    }
}

void TimelineDirector::ReadBindings(const Node& node, Reader& reader) {
    bindings_.clear();
    const std::vector<Node>& items = node.Items();
    for (size_t i = 0; i < items.size(); ++i) {
        const Node& item = items[i];
        Binding& binding = bindings_.emplace_back(Binding{.where = item.Where()});
        Node target = item;
        if (item.IsMap()) {
            item.AllowKeys({"track", "to"});
            const Node track = item.Require("track");
            // A number picks the track by index and other text by name, so a track named "2"
            // cannot be reached by its name.
            const std::optional<int> number = ParseInt(track.Scalar("a track's number or name"));
            if (number && *number < 0) track.FailExpecting("a track's number from 0, or its name");
            binding.index = number ? std::optional<size_t>(*number) : std::nullopt;
            if (!number) binding.name = track.Scalar();
            target = item.Require("to");
        } else {
            // The position counts the whole list, entries with a "track" key included: a plain
            // third item is for track 2.
            binding.index = i;
        }
        binding.target = ReadAs<Ref<SceneObject>>(target, reader);
    }
}

void TimelineDirector::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("timeline", timeline_);
    table.Field("playOnAwake", playOnAwake_);
    table.Field("extrapolation", extrapolation);
    table.Custom("bindings", [this](const Node& node, Reader& reader) { ReadBindings(node, reader); });
    table.State("playing", playing_);
    table.Computed("time", [this] { return static_cast<float>(time_); });
    table.Operation("Play", this, &TimelineDirector::Play);
    table.Operation("Stop", this, &TimelineDirector::Stop);
}

void TimelineDirector::OnLoaded() {
    writtenDuration_ = timeline_ ? timeline_->WrittenDuration() : std::nullopt;
    tracks_ = timeline_ ? timeline_->Tracks() : std::vector<TimelineTrack>();
    loading_ = true;
    // The tracks must be copied by now, because the bindings are matched against them.
    BuildOutputs();
    loading_ = false;
}

void TimelineDirector::OnEnabled() {
    // Play may be called while the director is not live; the service then drops it from its list,
    // and this puts it back.
    if (playing_) Use<TimelineDirectors>().Add(*this);
}

void TimelineDirector::OnDisabled() {
    // The animators are released either way, but listeners hear nothing when the director or its
    // object is being destroyed.
    if (playing_) Halt(!IsDestroyed() && !Object().IsDestroyed());
}

void TimelineDirector::OnStart() {
    if (playOnAwake_) Play();
}

}  // namespace engine
