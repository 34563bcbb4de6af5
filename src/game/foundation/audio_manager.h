// Plays the game's sound effects by name, and sets the mixer's volumes for the settings.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/foundation/singleton_behaviour.h"

namespace game {

struct AudioC {
    std::string Name;
    bool ExtraLoud = false;
    Ref<engine::AudioClip> AudioClip;
    float Volume = 1;

    void Describe(FieldTable& table);
};

// A name that is not in the list plays and stops nothing.
class AudioManager final : public SingletonBehaviour<AudioManager> {
public:
    // From its start, even if it is still playing.
    void PlayClip(std::string_view name) { PlayClip(name, true); }
    // Without `immadiate`, a clip that is still playing is left alone.
    void PlayClip(std::string_view name, bool immadiate);
    void StopClip(std::string_view name);

    // On or off.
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
