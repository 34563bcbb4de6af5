// Plays a clip once on a scene object's audio source, at once or after a delay, and finishes without waiting
// for it.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/machine/action.h"
#include "game/prelude.h"

namespace game {

class PlayAudioAction final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;
    Routine DelayedPlay(Ref<AudioSource> source, Ref<AudioClip> clip);

    ObjectVariable sceneObject;  // unset, the machine's owner
    Variable<float> volume{1.0f};
    // Plays nothing unless it holds a clip.
    Variable<Ref<AudioClip>> oneShotClip;
    float Delay = 0;  // seconds of game time
    Ref<AudioSource> audio;
};

}  // namespace game
