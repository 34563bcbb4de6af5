// The objects and fields that clips animate below one object. It samples, blends and applies clips, and knows
// nothing of states.
#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Rig {
public:
    struct BoundClip {
        const AnimationClip* clip = nullptr;
        std::vector<size_t> slots;  // one for each track
    };
    // A value for each channel that is animated. A turn is held as a quaternion.
    using Frame = std::vector<std::optional<KeyValue>>;

    explicit Rig(SceneObject& root) : root_(root) {}

    // Throws a ContentError for an object or a field that is not there.
    BoundClip Bind(const AnimationClip& clip);

    void Sample(const BoundClip& bound, double progress, Frame& frame) const;
    // Moves `frame` back towards `from`; at a weight of 1 it stays as it is.
    void Blend(const Frame& from, Frame& frame, float weight);
    // A channel that the frame does not animate goes back, once, to what it was before it was animated, and
    // is then left alone.
    void Apply(const Frame& frame);
    void Release() { Apply(Frame(slots_.size())); }
    // Leaves every channel as it is now, and takes that as its rest when it is next animated.
    void Keep() {
        for (Slot& slot : slots_) slot.rest.reset();
    }

private:
    struct Slot {
        Channel channel;
        Ref<SceneObject> object;
        Ref<Component> component;
        void* field = nullptr;
        std::optional<KeyValue> rest;  // while it is animated

        bool IsGone() const { return field ? !component : !object; }
        KeyValue Read() const;
        // The value of a frame that shows the channel at rest.
        KeyValue Neutral() const;
        void Write(KeyValue value) const;
    };

    Slot MakeSlot(const AnimationClip::Track& track) const;

    SceneObject& root_;
    std::vector<Slot> slots_;
};

}  // namespace engine
