/*
 * Keeps the list of voices and moves them on by real time once a frame, in the output phase.
 * Sources add, pause, seek and end voices at other times; Run then advances them, drops the
 * finished ones and lets the output follow what is left. A new id tells the output to start that
 * voice afresh.
 */
#include "engine/audio/soundscape.h"

namespace engine {
namespace {

constexpr size_t kUsualVoiceCount = 64;

// False once it has played to its end.
bool Advance(Voice& voice, float seconds) {
    // The exchange comes first, so even a paused voice uses up its fresh mark.
    if (std::exchange(voice.isFresh, false) || voice.isPaused) return true;
    voice.position += seconds * std::max(voice.source->pitch, 0.0f);
    // Keeps the overshoot: in a clip of 2 seconds, 2.2 becomes 0.2.
    if (voice.Loops()) voice.position = std::fmod(voice.position, voice.clip->Length());
    return voice.position < voice.clip->Length();
}

}  // namespace

Soundscape::Soundscape() {
    voices_.reserve(kUsualVoiceCount);
}

float Soundscape::GainOf(const Voice& voice) const {
    const AudioSource& source = *voice.source;
    return Clamp01(source.volume) * std::max(voice.loudness, 0.0f) *
           (source.group ? source.group->Gain() : 1) * source.Attenuation(Length(PlaceOf(voice)));
}

Vec3 Soundscape::PlaceOf(const Voice& voice) const {
    if (!voice.source->spatial || listeners_.empty()) return {};
    const SceneObject& ear = listeners_.front()->Object();
    // The offset in the world, turned back by the ear's rotation.
    return Inverse(ear.Rotation()) * (voice.source->Object().Position() - ear.Position());
}

void Soundscape::Begin(Voice voice) {
    voice.id = ++lastId_;
    // A source has at most one main voice, which is overwritten in place; one-shots pile up.
    Voice* replaced = voice.isOneShot ? nullptr : MainVoiceOf(*voice.source);
    (replaced ? *replaced : voices_.emplace_back()) = voice;
    Record(EntryKind::Sound, voice.clip->Name());
}

void Soundscape::End(const AudioSource& source) {
    std::erase_if(voices_, [&](const Voice& voice) { return voice.source.Pointer() == &source; });
}

void Soundscape::SetPaused(const AudioSource& source, bool paused) {
    for (Voice& voice : voices_) {
        if (voice.source.Pointer() == &source) voice.isPaused = paused;
    }
}

void Soundscape::Seek(const AudioSource& source, float seconds) {
    Voice* voice = MainVoiceOf(source);
    if (!voice) return;
    // A seek to the very end lasts out this frame; the next unpaused Advance ends the voice, or
    // wraps a looping one to 0.
    voice->position = std::clamp(seconds, 0.0f, voice->clip->Length());
    voice->isFresh = true;
    voice->id = ++lastId_;
}

// The pointer leads into voices_, so it holds only until a voice is added or erased.
Voice* Soundscape::MainVoiceOf(const AudioSource& source) {
    const auto found = std::ranges::find_if(
        voices_, [&](const Voice& voice) { return !voice.isOneShot && voice.source.Pointer() == &source; });
    return found == voices_.end() ? nullptr : &*found;
}

void Soundscape::Run(Phase phase) {
    if (phase != Phase::Output) return;
    for (Voice& voice : voices_) {
        // Only marks the finished voice, as erasing here would upset the loop.
        if (!Advance(voice, Time().RealFrameTime())) voice.source = nullptr;
    }
    std::erase_if(voices_, [](const Voice& voice) { return !voice.source; });
    if (output_) output_->Follow(*this);
}

}  // namespace engine
