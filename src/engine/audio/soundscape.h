// Everything that is sounding in the world. This is the truth about playback; a device only follows it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace engine {

class Soundscape;

// One play of a clip.
struct Voice {
    Ref<AudioSource> source;
    Ref<AudioClip> clip;
    float loudness = 1;
    bool isOneShot = false;
    bool isPaused = false;
    bool isFresh = true;  // begun or moved in this frame, so none of the frame's time counts for it
    float position = 0;   // seconds into the clip
    uint64_t id = 0;      // a new one whenever the position jumps

    bool Loops() const { return !isOneShot && source->loop; }
};

// What makes the voices audible.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Once a frame, when the scene is final.
    virtual void Follow(const Soundscape& soundscape) = 0;
};

class Soundscape final : public Service {
public:
    Soundscape();

    void SetOutput(std::unique_ptr<SoundOutput> output) { output_ = std::move(output); }

    const std::vector<Voice>& Voices() const { return voices_; }
    // With its source's volume, its mixer group and its distance worked in.
    float GainOf(const Voice& voice) const;
    // Where the listener hears it, in the listener's own space; zero for a sound that comes from nowhere.
    Vec3 PlaceOf(const Voice& voice) const;

    // For sources and listeners.
    void Begin(Voice voice);
    void End(const AudioSource& source);
    void SetPaused(const AudioSource& source, bool paused);
    void Seek(const AudioSource& source, float seconds);
    // The play of the source's own clip, or null.
    Voice* MainVoiceOf(const AudioSource& source);
    void AddListener(AudioListener& listener) { listeners_.push_back(listener); }
    void RemoveListener(AudioListener& listener) { std::erase(listeners_, Ref(listener)); }

    void Run(Phase phase) override;

private:
    std::vector<Voice> voices_;
    std::vector<Ref<AudioListener>> listeners_;
    uint64_t lastId_ = 0;
    std::unique_ptr<SoundOutput> output_;
};

}  // namespace engine
