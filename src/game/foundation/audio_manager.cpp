/*
 * Builds one audio source for each listed clip at start-up and files it by name, so that playing
 * and stopping are a lookup followed by a call on that source. Volume goes to the mixer instead,
 * by parameter name.
 */
#include "game/foundation/audio_manager.h"

namespace game {

void AudioC::Describe(FieldTable& table) {
    table.Field("Name", Name);
    table.Field("ExtraLoud", ExtraLoud);
    table.Required("AudioClip", AudioClip);
    table.Field("Volume", Volume);
}

void AudioManager::Initialize() {
    SingletonBehaviour::Initialize();
    for (const AudioC& entry : Clips) {
        auto& source = Object().Add<AudioSource>();
        source.clip = entry.AudioClip;
        source.volume = entry.Volume;
        source.group = entry.ExtraLoud ? ExtraLoudGroup : EffectGroup;
        source.playOnWake = false;
        // The first entry keeps a repeated name. The set-up ends there, so the entries after the
        // repeat get no source and PlayClip ignores their names.
        if (!clipsDic.emplace(entry.Name, source).second) {
            LogError(Label(), ": the clip name \"", entry.Name, "\" is listed twice");
            return;
        }
    }
}

Ref<AudioSource> AudioManager::SourceOf(std::string_view name) const {
    const auto found = clipsDic.find(name);
    return found == clipsDic.end() ? nullptr : found->second;
}

void AudioManager::PlayClip(std::string_view name, bool immadiate) {
    const Ref<AudioSource> source = SourceOf(name);
    if (source && (immadiate || !source->IsPlaying())) source->Play();
}

void AudioManager::StopClip(std::string_view name) {
    const Ref<AudioSource> source = SourceOf(name);
    if (source && source->IsPlaying()) source->Stop();
}

void AudioManager::SetVolume(bool value, const std::string& parameter) {
    // The conditional yields a float, so this calls the decibel overload below and not itself.
    SetVolume(value ? 0.0f : kSilentDecibels, parameter);
}

void AudioManager::SetVolume(float value, const std::string& parameter) {
    MainMixer->SetDecibels(parameter, value);
}

void AudioManager::Describe(FieldTable& table) {
    SingletonBehaviour::Describe(table);
    table.Field("Clips", Clips);
    table.Required("EffectGroup", EffectGroup);
    table.Required("ExtraLoudGroup", ExtraLoudGroup);
    table.Required("MainMixer", MainMixer);
}

}  // namespace game
