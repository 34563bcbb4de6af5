/*
 * Binds the tracks of clips to slots, one for each distinct channel, and carries sampled values to
 * the objects and fields behind them. Frames and slots share one index, so a frame covers the
 * slots that existed when it was sampled. A caller samples one frame, or two that it blends for a
 * cross-fade, and then applies the result. Position, turn and scale are relative to the slot's
 * rest value, while the other channels hold absolute values.
 */
#include "engine/animation/rig.h"

#include <cstring>

#include "engine/content/field_table.h"

namespace engine {
namespace {

using Kind = Channel::Kind;

void* AddressOf(Component& component, const Channel& channel) {
    const FieldTable table(component);
    switch (channel.kind) {
        case Kind::Bool:
            return table.Address<bool>(channel.field);
        case Kind::Float:
            return table.Address<float>(channel.field);
        case Kind::Vec2:
            return table.Address<Vec2>(channel.field);
        case Kind::Vec3:
            return table.Address<Vec3>(channel.field);
        default:
            return table.Address<Color>(channel.field);
    }
}

// Each of these types is nothing but floats.
size_t SizeOfField(Kind kind) {
    if (kind == Kind::Float) return sizeof(float);
    if (kind == Kind::Vec2) return sizeof(Vec2);
    return kind == Kind::Vec3 ? sizeof(Vec3) : sizeof(Color);
}

}  // namespace

Rig::BoundClip Rig::Bind(const AnimationClip& clip) {
    BoundClip bound{&clip};
    for (const AnimationClip::Track& track : clip.Tracks()) {
        // Clips that animate the same channel share a slot, which lets Blend mix them and Apply
        // notice when a channel drops out. An index is kept rather than a pointer, because
        // push_back may move the slots.
        const size_t index = std::ranges::find(slots_, track.channel, &Slot::channel) - slots_.begin();
        if (index == slots_.size()) slots_.push_back(MakeSlot(track));
        bound.slots.push_back(index);
    }
    return bound;
}

Rig::Slot Rig::MakeSlot(const AnimationClip::Track& track) const {
    const Channel& channel = track.channel;
    Slot slot{channel, channel.object.empty() ? root_ : root_.FindBelow(channel.object)};
    if (!slot.object) {
        track.where.Fail(
            Text("expected an object named \"", channel.object, "\" below \"", root_.Path(), '"'));
    }
    // The channel belongs to the object itself: `field` stays null, so IsGone watches the object
    // instead of the component.
    if (channel.component.empty()) return slot;

    slot.component = FindComponent(*slot.object, channel.component);
    if (!slot.component) {
        track.where.Fail(Text("expected \"", slot.object->Path(), "\" to have a ", channel.component));
    }
    slot.field = AddressOf(*slot.component, channel);
    if (!slot.field) {
        track.where.Fail(
            Text(channel.component, " has no field \"", channel.field, "\" that takes such a value"));
    }
    return slot;
}

void Rig::Sample(const BoundClip& bound, double progress, Frame& frame) const {
    // Starting empty keeps a channel that the clip lacks apart from one keyed at zero.
    frame.assign(slots_.size(), std::nullopt);
    for (size_t i = 0; i < bound.slots.size(); ++i) {
        const AnimationClip::Track& track = bound.clip->Tracks()[i];
        const KeyValue value = bound.clip->Sample(track, progress);
        frame[bound.slots[i]] =
            track.channel.kind == Kind::Turn ? ToKey(Quat::FromEuler(ToVec3(value))) : value;
    }
}

void Rig::Blend(const Frame& from, Frame& frame, float weight) {
    for (size_t i = 0; i < from.size(); ++i) {
        const Slot& slot = slots_[i];
        // A channel that neither side animates stays empty, which Apply needs to see to put it
        // back. A switch is not mixed: it follows `frame` at once, whatever the weight.
        if ((!from[i] && !frame[i]) || slot.channel.IsSwitch() || slot.IsGone()) continue;
        // A side that lacks the channel counts as being at rest. A position offset of 2, fading to
        // a clip without that channel, is Lerp(2, 0, 0.25) = 1.5 at a weight of 0.25.
        const KeyValue a = from[i] ? *from[i] : slot.Neutral();
        KeyValue b = frame[i] ? *frame[i] : slot.Neutral();
        if (slot.channel.kind == Kind::Turn) {
            b = ToKey(Lerp(ToQuat(a), ToQuat(b), weight));
        } else {
            for (size_t part = 0; part < b.size(); ++part) b[part] = Lerp(a[part], b[part], weight);
        }
        frame[i] = b;
    }
}

void Rig::Apply(const Frame& frame) {
    for (size_t i = 0; i < frame.size(); ++i) {
        Slot& slot = slots_[i];
        if ((!frame[i] && !slot.rest) || slot.IsGone()) continue;
        // The rest is read just before the first write, while the channel still has its own value.
        // If x rests at 5 and the key is 2, Write sets 7. When the channel drops out, the neutral
        // 0 sets 5 again, and only then may the rest be cleared, because Write reads it.
        if (!slot.rest) slot.rest = slot.Read();
        slot.Write(frame[i] ? *frame[i] : slot.Neutral());
        if (!frame[i]) slot.rest.reset();
    }
}

KeyValue Rig::Slot::Read() const {
    switch (channel.kind) {
        case Kind::At:
            return ToKey(object->LocalPosition());
        case Kind::Turn:
            return ToKey(object->LocalRotation());
        case Kind::Scale:
            return ToKey(object->LocalScale());
        case Kind::Active:
            return {object->IsSwitchedOn() ? 1.0f : 0.0f};
        case Kind::Bool:
            return {*static_cast<bool*>(field) ? 1.0f : 0.0f};
        default: {
            KeyValue value{};
            std::memcpy(value.data(), field, SizeOfField(channel.kind));
            return value;
        }
    }
}

// For position, turn and scale this is the value that changes nothing when Write combines it with
// the rest. Other channels have no such value, so the rest itself serves, or the present value if
// there is no rest yet.
KeyValue Rig::Slot::Neutral() const {
    switch (channel.kind) {
        case Kind::At:
            return {};
        case Kind::Turn:
            return ToKey(Quat{});
        case Kind::Scale:
            return ToKey(kOne);
        default:
            return rest ? *rest : Read();
    }
}

void Rig::Slot::Write(KeyValue value) const {
    switch (channel.kind) {
        case Kind::At:
            return object->SetLocalPosition(ToVec3(*rest) + ToVec3(value));
        case Kind::Turn:
            return object->SetLocalRotation(ToQuat(*rest) * ToQuat(value));
        case Kind::Scale:
            return object->SetLocalScale(Scaled(ToVec3(*rest), ToVec3(value)));
        case Kind::Active:
            return object->SetActive(value[0] != 0);
        case Kind::Bool:
            // This one switch has to go through the component's life cycle.
            if (channel.field == "enabled") return component->SetEnabled(value[0] != 0);
            *static_cast<bool*>(field) = value[0] != 0;
            return;
        default:
            std::memcpy(field, value.data(), SizeOfField(channel.kind));
    }
}

}  // namespace engine
