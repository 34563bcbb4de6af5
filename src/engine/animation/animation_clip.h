// Keyframes for named objects and their components' fields. docs/animation.md shows how one is written.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/keyframes.h"
#include "engine/content/asset.h"
#include "engine/content/node.h"
#include "engine/core/math.h"

namespace engine {

// What a track animates.
struct Channel {
    // At, Turn and Scale are relative to the object's rest pose. Those after Active are a component's fields.
    enum class Kind { At, Turn, Scale, Active, Bool, Float, Vec2, Vec3, Color };

    std::string object;  // a path below the animated object; empty for that object itself
    std::string component;
    std::string field;
    Kind kind = Kind::Turn;

    bool IsSwitch() const { return kind == Kind::Active || kind == Kind::Bool; }
    friend bool operator==(const Channel&, const Channel&) = default;
};

// For fields that depend on each other: keeps them as written, to be read together later.
void GatherFields(FieldTable& table, std::initializer_list<const char*> names,
                  std::vector<Node::Entry>& written);

// Poses by name, as written.
using NamedPoses = std::map<std::string, Node, std::less<>>;

class AnimationClip final : public Asset {
public:
    static constexpr std::string_view kFolder = "animation";

    struct Track {
        Channel channel;
        Node where;
        Keyframes keys;
        float lead = 0;  // how far it runs ahead of the clip, as a fraction
    };

    struct Event {
        float at;  // fraction of the clip
        Node call;
    };

    AnimationClip() = default;
    // One that is written in a controller's state, and is named after it.
    AnimationClip(std::string name, const Node& fields, const NamedPoses& poses);

    const std::string& Name() const { return stateName_.empty() ? Asset::Name() : stateName_; }
    float Length() const { return length_; }
    bool Loops() const { return loops_; }
    const std::vector<Track>& Tracks() const { return tracks_; }
    const std::vector<Event>& Events() const { return events_; }

    // `progress` counts passes of the clip from its beginning; one that does not loop holds its end.
    KeyValue Sample(const Track& track, double progress) const;
    // How far its root motion has led by then.
    Vec3 Travel(double progress) const;

    void Describe(FieldTable& table) override;
    void OnLoaded() override;

private:
    void Read(const Node& fields, const NamedPoses& poses);
    float Fraction(double progress) const;

    std::string stateName_;
    std::vector<Node::Entry> written_;
    float length_ = 1;
    bool loops_ = false;
    std::vector<Track> tracks_;
    std::vector<Event> events_;
    Keyframes motion_;
};

}  // namespace engine
