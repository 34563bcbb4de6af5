// Where sounds come from, and where they are heard.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace engine {

// How a spatial sound fades beyond its source's minDistance.
enum class RollOff {
    Inverse,  // halves with each doubling of the distance, and fades no further beyond maxDistance
    Linear,   // reaches silence at maxDistance
};

inline EnumNames NamesOf(RollOff) {
    return {"Inverse", "Linear"};
}

// Sounds run on the world's real time, with or without a device: slow motion and pauses do not touch them.
// A source plays only while it is live.
class AudioSource final : public Component {
public:
    // Plays `clip` from its start, in place of any earlier play of it. Without a clip, nothing.
    void Play();
    // Plays a clip once, on top of whatever is playing; `loudness` scales `volume`.
    void PlayOnce(Ref<AudioClip> oneShot, float loudness = 1);
    // These three take in the one-shots as well.
    void Stop();
    void Pause();
    void Unpause();

    // Of `clip`; a paused source is not playing.
    bool IsPlaying() const;
    // Seconds into `clip`. Setting it does nothing unless the source is playing or paused.
    float PlayPosition() const;
    void SetPlayPosition(float seconds);

    // The factor on the volume at that distance from the listener.
    float Attenuation(float distance) const;

    void Describe(FieldTable& table) override;

    Ref<AudioClip> clip;
    Ref<MixerGroup> group;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnWake = true;  // and whenever it is enabled again
    bool spatial = false;
    RollOff rollOff = RollOff::Inverse;
    float minDistance = 1;
    float maxDistance = 500;

private:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
};

// The ear for spatial sounds. Of several, the one that has been live longest hears.
class AudioListener final : public Component {
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
