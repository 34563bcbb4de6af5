/*
 * Finds an audio source on entry, plays the clip there or leaves that to a routine, and finishes
 * in the same call either way, also when there is no target or source. The clip is picked on
 * entry, but a delayed play reads the volume when its wait ends.
 */
#include "game/foundation/play_audio_action.h"

#include "engine/content/field_table.h"

namespace game {

void PlayAudioAction::OnEnter() {
    const Ref<SceneObject> target = sceneObject.IsSet() ? sceneObject.Get() : Ref(Owner());
    if (!target) return Finish();
    audio = target->Get<AudioSource>();
    if (!audio) return Finish();
    const Ref<AudioClip> clip = oneShotClip.Get();
    if (Delay == 0) {
        audio->PlayOnce(clip, volume.Get());
    } else {
        // The routine gets its own source and clip, so a later entry that sets `audio` anew does
        // not redirect it.
        StartRoutine(DelayedPlay(audio, clip));
    }
    Finish();
}

// Waits in game time, so that a paused game holds the sound back.
Routine PlayAudioAction::DelayedPlay(Ref<AudioSource> source, Ref<AudioClip> clip) {
    co_await Seconds(Delay);
    source->PlayOnce(clip, volume.Get());
}

void PlayAudioAction::Describe(FieldTable& table) {
    table.Field("sceneObject", sceneObject);
    table.Field("volume", volume);
    table.Field("oneShotClip", oneShotClip);
    table.Field("Delay", Delay);
}

}  // namespace game
