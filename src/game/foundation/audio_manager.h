// Plays the game's sound effects by name, each on a source of its own, and sets the mixer's volumes for the
// settings.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/foundation/singleton_behaviour.h"

namespace game {

// A clip with the name and loudness at which it is played.
struct AudioC {
    std::string Name;
    bool ExtraLoud = false;  // to the manager's louder group
    Ref<engine::AudioClip> AudioClip;
    float Volume = 1;

    void Describe(FieldTable& table);
};

// A name that is not in the list plays and stops nothing. The sources live on the manager's own object, so a
// manager that lasts across scenes keeps them.
class AudioManager final : public SingletonBehaviour<AudioManager> {
public:
    // From its start, even if it is still playing.
    void PlayClip(std::string_view name) { PlayClip(name, true); }
    // Without `immadiate`, a clip that is still playing is left alone.
    void PlayClip(std::string_view name, bool immadiate);
    void StopClip(std::string_view name);

    // Full (0 dB) when on, silent when off.
    void SetVolume(bool value, const std::string& parameter);
    // In decibels.
    void SetVolume(float value, const std::string& parameter);

    void Describe(FieldTable& table) override;

private:
    void Initialize() override;
    Ref<AudioSource> SourceOf(std::string_view name) const;

    std::vector<AudioC> Clips;
    std::map<std::string, Ref<AudioSource>, std::less<>> clipsDic;
    Ref<MixerGroup> EffectGroup;
    Ref<MixerGroup> ExtraLoudGroup;
    Ref<Mixer> MainMixer;
};

}  // namespace game
