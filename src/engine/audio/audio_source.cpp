/*
 * Turns calls on a source into requests to the world's Soundscape, which holds the voices; the
 * source keeps only settings, no playback state. Play and PlayOnce hand over a new voice, while
 * the other calls find theirs by the source's identity. Enabling may start the clip, and disabling
 * ends every voice of the source.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/soundscape.h"
#include "engine/content/field_table.h"

namespace engine {

void AudioSource::Play() {
    if (IsLive() && clip) Use<Soundscape>().Begin({.source = this, .clip = clip});
}

void AudioSource::PlayOnce(Ref<AudioClip> oneShot, float loudness) {
    if (!IsLive() || !oneShot) return;
    Use<Soundscape>().Begin({.source = this, .clip = oneShot, .loudness = loudness, .isOneShot = true});
}

void AudioSource::Stop() {
    // Does without a soundscape, unlike the other calls, since OnDisabled comes here too; where
    // there is none, nothing is playing.
    if (Soundscape* soundscape = World::Current().Find<Soundscape>()) soundscape->End(*this);
}

void AudioSource::Pause() {
    Use<Soundscape>().SetPaused(*this, true);
}

void AudioSource::Unpause() {
    Use<Soundscape>().SetPaused(*this, false);
}

bool AudioSource::IsPlaying() const {
    const Voice* voice = Use<Soundscape>().MainVoiceOf(*this);
    return voice && !voice->isPaused;
}

float AudioSource::PlayPosition() const {
    const Voice* voice = Use<Soundscape>().MainVoiceOf(*this);
    return voice ? voice->position : 0;
}

void AudioSource::SetPlayPosition(float seconds) {
    Use<Soundscape>().Seek(*this, seconds);
}

float AudioSource::Attenuation(float distance) const {
    if (!spatial || distance <= minDistance) return 1;
    // With distances 1 and 500, a listener 4 away hears 1/4, and one at 500 or beyond 1/500.
    if (rollOff == RollOff::Inverse) return Clamp01(minDistance / std::min(distance, maxDistance));
    // With the same distances, 250.5 gives 0.5. Here minDistance < distance < maxDistance, so the
    // divisor is above zero.
    return distance >= maxDistance ? 0 : (maxDistance - distance) / (maxDistance - minDistance);
}

void AudioSource::OnEnabled() {
    if (playOnWake) Play();
}

void AudioSource::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("clip", clip);
    table.Field("group", group);
    table.Field("volume", volume);
    table.Field("pitch", pitch);
    table.Field("loop", loop);
    table.Field("playOnWake", playOnWake);
    table.Field("spatial", spatial);
    table.Field("rollOff", rollOff);
    table.Field("minDistance", minDistance);
    table.Field("maxDistance", maxDistance);
    table.Computed("isPlaying", [this] { return IsPlaying(); });
    table.Operation("Play", this, &AudioSource::Play);
    table.Operation("Stop", this, &AudioSource::Stop);
}

void AudioListener::OnEnabled() {
    Use<Soundscape>().AddListener(*this);
}

void AudioListener::OnDisabled() {
    Use<Soundscape>().RemoveListener(*this);
}

}  // namespace engine
