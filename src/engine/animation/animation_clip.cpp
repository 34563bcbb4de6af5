/*
 * Turns the written form of a clip into keyframe tracks and samples them. The fields come either
 * through the constructor or through Describe, which gathers them for OnLoaded; both ways end in
 * Read. There a TrackBuilder flattens poses into Lines, which pair a channel with its value as
 * written, and the values become numbers only when a track's keys are made. Sample and Travel then
 * turn a running progress into a place within the clip.
 */
#include "engine/animation/animation_clip.h"

#include <optional>

#include "engine/content/field_table.h"

namespace engine {
namespace {

using Kind = Channel::Kind;

constexpr int kDeepestPose = 16;        // poses within poses; any deeper is a pose that contains itself
constexpr float kAlternateLead = 0.5f;  // fraction of the clip

float ReadFraction(const Node& node) {
    const double fraction = node.Number();
    if (fraction < 0 || fraction > 1) node.FailExpecting("a fraction of the clip, from 0 to 1");
    return static_cast<float>(fraction);
}

// A field's type shows in how its value is written.
Kind KindOfField(const Node& value) {
    // A map holds keys here, so its first value decides for the whole channel: {0: 0.5, 1: 2} is a
    // Float.
    if (value.IsMap() && !value.Entries().empty()) return KindOfField(value.Entries().front().value);
    if (value.IsList()) {
        // Two items make a Vec2, unless the first is a colour text, which makes the list a Color.
        // Any other length is taken as a Vec3.
        if (value.Items().size() != 2) return Kind::Vec3;
        return KindOfField(value.Items()[0]) == Kind::Color ? Kind::Color : Kind::Vec2;
    }
    const std::string& text = value.Scalar("a value");
    if (text.starts_with('#')) return Kind::Color;
    // Text that is no number counts as a Bool, which leaves it to node.Bool() in ReadValue to
    // judge the word.
    return ParseNumber(text) ? Kind::Float : Kind::Bool;
}

// The number of parts picks the meaning: "Leg" is the object's turn, the default kind; "Leg.at" is
// its position; a third part makes it a component's field, whose kind is taken from the value.
Channel ReadChannel(std::string_view name, const Node& where, const Node& value) {
    const std::vector<std::string_view> parts = Split(name, '.');
    if (parts.empty() || parts.size() > 3)
        where.FailExpecting("Object, Object.property or Object.Type.field");
    Channel channel{std::string(parts[0])};
    if (parts.size() == 2) {
        // Keeps the place of the whole key, so that an error about the property can still point
        // into the file.
        const Node property = Node::MakeScalar(where.Where(), std::string(parts[1]));
        // The cast relies on these words standing in the same order as the first four values of
        // Channel::Kind.
        channel.kind = static_cast<Kind>(ReadEnum(property, {"at", "turn", "scale", "active"}));
    } else if (parts.size() == 3) {
        channel = {channel.object, std::string(parts[1]), std::string(parts[2]), KindOfField(value)};
    }
    return channel;
}

KeyValue ReadValue(Kind kind, const Node& node) {
    const auto number = [&node] { return static_cast<float>(node.Number()); };
    switch (kind) {
        case Kind::Turn:
            // A lone number fills the first place, the turn about x, which Mirrored leaves
            // unchanged.
            return node.IsList() ? ToKey(ReadVec3(node)) : KeyValue{number()};
        case Kind::Scale:
            return ToKey(node.IsList() ? ReadVec3(node) : kOne * number());
        case Kind::Active:
        case Kind::Bool:
            return {node.Bool() ? 1.0f : 0.0f};
        case Kind::Float:
            return {number()};
        case Kind::Vec2:
            return {ReadVec2(node).x, ReadVec2(node).y};
        case Kind::Color: {
            const Color color = ReadColor(node);
            return {color.r, color.g, color.b, color.a};
        }
        default:
            return ToKey(ReadVec3(node));
    }
}

// The same on the other side of the body.
KeyValue Mirrored(Kind kind, KeyValue value) {
    // The x axis runs across the body: a position (1, 2, 3) becomes (-1, 2, 3), and a turn (10,
    // 20, 30) becomes (10, -20, -30). Scales and component fields stay the same.
    if (kind == Kind::At) return {-value[0], value[1], value[2]};
    return kind == Kind::Turn ? KeyValue{value[0], -value[1], -value[2]} : value;
}

// One channel as written: a single value, or a map of keys.
struct Line {
    Channel channel;
    Node where;
    Node value;
    bool mirrored = false;
    float lead = 0;

    KeyValue Read(const Node& node) const {
        const KeyValue read = ReadValue(channel.kind, node);
        return mirrored ? Mirrored(channel.kind, read) : read;
    }

    std::map<float, KeyValue> Keys() const {
        if (!value.IsMap()) return {{0.0f, Read(value)}};
        std::map<float, KeyValue> keys;
        // The map sorts keys by fraction, whatever order they are written in; of two at the same
        // fraction the later one stays.
        for (const auto& [at, key] : value.Entries()) keys[ReadFraction(at)] = Read(key);
        if (keys.empty()) value.FailExpecting("at least one key");
        return keys;
    }
};

// Channels gathered from poses, in which the later line for a channel replaces the earlier.
class Lines {
public:
    // Only a reference is kept, so the poses must outlive this object.
    explicit Lines(const NamedPoses& poses) : poses_(poses) {}

    // A pose is a map of channels, a pose's name, "mirrored" and a name, or a list of those.
    void Add(const Node& pose, bool mirrored = false, int depth = 0) {
        // Ends the recursion of a pose that names itself, directly or through others. A list uses
        // up a level too, not just a name.
        if (depth > kDeepestPose) pose.Fail("this pose contains itself");
        if (pose.IsList()) {
            for (const Node& part : pose.Items()) Add(part, mirrored, depth + 1);
        } else if (pose.IsScalar()) {
            std::string_view name = pose.Scalar();
            // Flips the flag instead of setting it, so a mirrored pose inside a mirrored pose
            // comes out as first written.
            if (TakePrefix(name, "mirrored ")) mirrored = !mirrored;
            const auto found = poses_.find(name);
            if (found == poses_.end()) FailUnknownPose(pose);
            Add(found->second, mirrored, depth + 1);
        } else {
            for (const auto& [name, value] : pose.Entries()) AddChannels(name, value, mirrored);
        }
    }

    const std::vector<Line>& All() const { return lines_; }
    // The pointer leads into lines_ and holds only until the next Add.
    const Line* Find(const Channel& channel) const {
        const auto found = std::ranges::find(lines_, channel, &Line::channel);
        return found == lines_.end() ? nullptr : &*found;
    }

private:
    static bool TakePrefix(std::string_view& text, std::string_view prefix) {
        if (!text.starts_with(prefix)) return false;
        text.remove_prefix(prefix.size());
        return true;
    }

    // Only the start of the name counts: "LeftLeg.turn" becomes "RightLeg.turn", while "Spine"
    // stays as it is.
    static std::string OtherSide(std::string_view name) {
        if (TakePrefix(name, "Left")) return Text("Right", name);
        return TakePrefix(name, "Right") ? Text("Left", name) : std::string(name);
    }

    [[noreturn]] void FailUnknownPose(const Node& name) const {
        std::vector<std::string_view> known;
        for (const auto& pose : poses_) known.push_back(pose.first);
        name.FailUnknown("pose", known);
    }

    void AddChannels(const Node& key, const Node& value, bool mirrored) {
        const auto add = [&](const std::string& name, bool flip, float lead) {
            // The side is swapped before the comparison below, so a mirrored line replaces the one
            // for the side where it ends up.
            const Channel channel = ReadChannel(flip ? OtherSide(name) : name, key, value);
            std::erase_if(lines_, [&](const Line& line) { return line.channel == channel; });
            lines_.push_back({channel, key, value, flip, lead});
        };
        std::string_view name = key.Scalar();
        const bool alternates = TakePrefix(name, "alternate ");
        if (alternates || TakePrefix(name, "both ")) {
            add(Text("Left", name), mirrored, 0);
            // The name says Left again because the opposite flag swaps it: "both Leg" gives
            // LeftLeg as written and RightLeg mirrored. With "alternate" this second side also
            // runs half a clip ahead.
            add(Text("Left", name), !mirrored, alternates ? kAlternateLead : 0);
        } else {
            add(key.Scalar(), mirrored, 0);
        }
    }

    const NamedPoses& poses_;
    std::vector<Line> lines_;
};

// The value that leaves an object as it is; a field has none that a clip could know.
std::optional<KeyValue> RestValue(Kind kind) {
    if (kind == Kind::At || kind == Kind::Turn) return KeyValue{};
    return kind == Kind::Scale ? std::optional(ToKey(kOne)) : std::nullopt;
}

// Turns a clip's `pose`, `keys` and `tracks` into one track for each channel.
class TrackBuilder {
public:
    TrackBuilder(const Node& fields, const NamedPoses& poses, Keyframes::Shape shape, bool loops)
        : shape_(shape), loops_(loops), base_(poses), tracks_(poses) {
        base_.Add(fields["pose"]);
        tracks_.Add(fields["tracks"]);
        for (const auto& [at, pose] : fields["keys"].Entries()) {
            keyPoses_.emplace_back(ReadFraction(at), poses).second.Add(pose);
        }
    }

    std::vector<AnimationClip::Track> Build() && {
        // The order sets the precedence, as Offer keeps the first track for a channel: `tracks`
        // win over `keys`, and `keys` over `pose`.
        for (const Line& line : tracks_.All()) Offer(line, line.Keys());
        for (const auto& [at, pose] : keyPoses_) {
            // A channel needs to appear in just one key pose to get a track through all of them.
            for (const Line& line : pose.All()) Offer(line, KeysThroughPoses(line.channel));
        }
        for (const Line& line : base_.All()) Offer(line, line.Keys());
        return std::move(built_);
    }

private:
    // The first offer for a channel stands.
    void Offer(const Line& line, const std::map<float, KeyValue>& keys) {
        if (std::ranges::count(built_, line.channel, &AnimationClip::Track::channel) > 0) return;
        // A switch is either 0 or 1, so it must step between keys and not blend.
        const auto shape = line.channel.IsSwitch() ? Keyframes::Shape::Stepped : shape_;
        // A lead needs a clip that wraps round; in one that does not loop it would skip the
        // beginning.
        built_.push_back({line.channel, line.where, {keys, shape, loops_}, loops_ ? line.lead : 0});
    }

    std::map<float, KeyValue> KeysThroughPoses(const Channel& channel) const {
        std::map<float, KeyValue> keys;
        for (const auto& [at, pose] : keyPoses_) {
            // A key pose that lacks the channel takes it from the base pose, or else from rest.
            // With Leg at 10 in `pose` and at 30 only in the key at 0.5, a key at 0 gets 10;
            // without `pose` it gets 0. A component field with neither gets no key there.
            const Line* line = pose.Find(channel) ? pose.Find(channel) : base_.Find(channel);
            if (const auto value = line ? line->Read(line->value) : RestValue(channel.kind))
                keys[at] = *value;
        }
        return keys;
    }

    Keyframes::Shape shape_;
    bool loops_;
    Lines base_;
    Lines tracks_;
    std::vector<std::pair<float, Lines>> keyPoses_;
    std::vector<AnimationClip::Track> built_;
};

}  // namespace

void GatherFields(FieldTable& table, std::initializer_list<const char*> names,
                  std::vector<Node::Entry>& written) {
    for (const char* name : names) {
        // The handler holds on to `written` and to the name's pointer, so both must live until the
        // table has been read.
        table.Custom(name, [&written, name](const Node& value, Reader&) {
            written.push_back({Node::MakeScalar(value.Where(), name), value});
        });
    }
}

AnimationClip::AnimationClip(std::string name, const Node& fields, const NamedPoses& poses)
    : stateName_(std::move(name)) {
    // "poses" is not accepted here, since the named poses come in as an argument.
    fields.AllowKeys({"length", "loop", "linear", "pose", "keys", "tracks", "motion", "events"});
    Read(fields, poses);
}

KeyValue AnimationClip::Sample(const Track& track, double progress) const {
    // In a looping clip, progress 2.75 with a lead of 0.5 makes 3.25, which samples the track at
    // 0.25.
    return track.keys.At(Fraction(progress + track.lead));
}

Vec3 AnimationClip::Travel(double progress) const {
    if (motion_.IsEmpty()) return {};
    const auto at = [this](float fraction) { return ToVec3(motion_.At(fraction)); };
    // Whole passes add up, so that the motion does not jump back at each loop. If the motion leads
    // from 0 to 4 and stands at 1 a quarter of the way, progress 2.25 gives 4 * 2 + 1 = 9.
    const float passes = loops_ ? static_cast<float>(std::floor(progress)) : 0;
    // The end is asked for as at(1) directly, because Fraction(1) is 0 in a looping clip.
    return (at(1) - at(0)) * passes + at(Fraction(progress));
}

void AnimationClip::Describe(FieldTable& table) {
    GatherFields(table, {"length", "loop", "linear", "poses", "pose", "keys", "tracks", "motion", "events"},
                 written_);
}

void AnimationClip::OnLoaded() {
    // Read needs all the fields together, so they are put back into one map; the exchange leaves
    // written_ empty.
    const Node fields = Node::MakeMap({}, std::exchange(written_, {}));
    NamedPoses poses;
    for (const auto& [name, pose] : fields["poses"].Entries()) poses[name.Scalar()] = pose;
    Read(fields, poses);
}

void AnimationClip::Read(const Node& fields, const NamedPoses& poses) {
    if (const Node length = fields["length"]) {
        // Without a `length` the clip keeps its default of 1 second.
        length_ = static_cast<float>(length.Number());
        if (length_ <= 0) length.FailExpecting("more than 0 seconds");
    }
    loops_ = fields["loop"] && fields["loop"].Bool();
    const bool linear = fields["linear"] && fields["linear"].Bool();
    const auto shape = linear ? Keyframes::Shape::Linear : Keyframes::Shape::Smooth;

    // Must follow the reading of loops_, which decides whether the tracks wrap and keep their
    // lead.
    tracks_ = TrackBuilder(fields, poses, shape, loops_).Build();
    if (const Node motion = fields["motion"]) {
        // Borrows Line to read the motion as positions, so it too may be a single value or a map
        // of keys.
        motion_ = {Line{.channel = {.kind = Kind::At}, .value = motion}.Keys(), shape, false};
    }
    for (const Node& event : fields["events"].Items()) {
        events_.push_back({ReadFraction(event.Require("at")), event.Without("at")});
    }
}

float AnimationClip::Fraction(double progress) const {
    // Progress 2.25 becomes 0.25 in a looping clip and 1 in any other.
    return static_cast<float>(loops_ ? progress - std::floor(progress) : std::clamp(progress, 0.0, 1.0));
}

}  // namespace engine
