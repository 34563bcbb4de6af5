/*
 * Drives one audio source from the events of an animation state. The first entry chooses the clip
 * and source, and later entries reuse them. An entry then restarts, resumes or counts towards a
 * play, frames count the passes of the animation, and leaving stops or pauses the source. The
 * entry and frame paths share loopCount and lastPlayedTime, which PlayAgain resets together.
 */
#include "game/player/animation/play_audio.h"

#include "engine/animation/animator.h"
#include "engine/content/field_table.h"

namespace game {

void PlayAudio::SetUp(SceneObject& model) {
    // The random pick is stored in AudioClip, so it is made once and later entries repeat the same
    // clip. The pick's own volume replaces Volume.
    if (!AudioClip) {
        const Clip& pick = AudioClips[Random().Int(0, static_cast<int>(AudioClips.size()))];
        AudioClip = pick.AudioClip;
        Volume = pick.Volume;
    }

    // A source on the model that already holds this clip is shared instead of adding another. Its
    // distance, roll-off and loop settings then stay as they were; only the volume and the mixer
    // group are written.
    for (const Ref<AudioSource>& source : model.GetAll<AudioSource>()) {
        if (source->clip == AudioClip) {
            audioSource = source;
            break;
        }
    }
    if (audioSource) {
        // A source that content has muted stays muted.
        if (audioSource->volume != 0) audioSource->volume = Volume;
    } else {
        AudioSource& source = model.Add<AudioSource>();
        source.playOnWake = false;
        source.clip = AudioClip;
        source.volume = Volume;
        source.spatial = true;
        source.rollOff = LinearRollOff ? RollOff::Linear : RollOff::Inverse;
        source.maxDistance = MaxDistance;
        source.minDistance = MinDistance;
        source.loop = LoopIdle;
        audioSource = source;
    }

    hasCondition = !PlayCondition.Name().empty();
    audioSource->group = mixerGroup;
    initalized = true;
}

bool PlayAudio::ConditionHolds(const Animator& animator) const {
    return !hasCondition || animator.GetBool(PlayCondition);
}

void PlayAudio::OnEnter(Animator& animator, StateInfo stateInfo) {
    if (!initalized) SetUp(animator.Object());
    if (ConditionHolds(animator)) {
        // Stopping first makes the sound start from its beginning instead of going on from where
        // it was.
        if (LoopWithAnimation || StopSound) {
            audioSource->Stop();
            if (LoopWithAnimation) {
                LoopOnEntry();
            } else {
                audioSource->Play();
            }
        } else {
            // Takes up a sound that OnLeave paused at the place where it was; Play is needed only
            // when there was nothing to resume.
            audioSource->Unpause();
            if (!audioSource->IsPlaying()) audioSource->Play();
        }
    }
    if (RandomStart) audioSource->SetPlayPosition(Random().Float(0, AudioClip->Length()));
    // The entry itself has counted as a pass, so the next one is due a full state length later.
    timer = stateInfo.length;
}

// Each entry counts as a pass of the animation. It plays once MinTime has passed since the last play, unless
// the state has been entered more than LoopRate times since then.
void PlayAudio::LoopOnEntry() {
    ++loopCount;
    const double elapsed = Time().Now() - lastPlayedTime;
    if (!hasCondition) Log("timer: ", elapsed);
    if (elapsed > MinTime && loopCount <= LoopRate) PlayAgain();
}

void PlayAudio::OnFrame(Animator& animator, StateInfo stateInfo) {
    if (LoopWithAnimation) LoopWhilePlaying(animator, stateInfo);
    if (LoopIdle && hasCondition && !animator.GetBool(PlayCondition)) audioSource->Pause();
}

// With a LoopRate of 1, a MinTime of 2 and a state of 1.5 seconds, the pass at 1.5 seconds after a
// play is too early and the one at 3 seconds plays. With a LoopRate of 3 it is the third pass, at
// about 4.5 seconds.
void PlayAudio::LoopWhilePlaying(const Animator& animator, StateInfo stateInfo) {
    timer -= FrameTime();
    if (timer > 0) return;
    // Restarted before the condition is checked, so a pass during which the condition fails is not
    // counted, and the next check comes a full length later.
    timer = stateInfo.length;
    if (!ConditionHolds(animator)) return;
    ++loopCount;
    if (Time().Now() - lastPlayedTime > MinTime && loopCount >= LoopRate) PlayAgain();
}

void PlayAudio::PlayAgain() {
    audioSource->Play();
    lastPlayedTime = Time().Now();
    loopCount = 0;
}

void PlayAudio::OnLeave(Animator&, StateInfo) {
    if (StopSound) {
        audioSource->Stop();
    } else {
        audioSource->Pause();
    }
}

void PlayAudio::OnLoaded() {
    // SetUp indexes AudioClips without checking for an empty list and relies on this.
    if (!AudioClip && AudioClips.empty())
        throw ContentError("PlayAudio needs an AudioClip, or AudioClips to pick from");
}

void PlayAudio::Verify(const Animator& animator) const {
    // An empty name means that there is no condition, so there is no parameter to require.
    if (!PlayCondition.Name().empty()) animator.RequireParameter(PlayCondition, ParameterKind::Bool);
}

void PlayAudio::Clip::Describe(FieldTable& table) {
    table.Field("AudioClip", AudioClip);
    table.Field("Volume", Volume);
}

void PlayAudio::Describe(FieldTable& table) {
    table.Field("mixerGroup", mixerGroup);
    table.Field("AudioClips", AudioClips);
    table.Field("AudioClip", AudioClip);
    table.Field("PlayCondition", PlayCondition);
    table.Field("LoopWithAnimation", LoopWithAnimation);
    table.Field("LoopIdle", LoopIdle);
    table.Field("StopSound", StopSound);
    table.Field("RandomStart", RandomStart);
    table.Field("Volume", Volume);
    table.Field("MaxDistance", MaxDistance);
    table.Field("MinDistance", MinDistance);
    table.Field("LinearRollOff", LinearRollOff);
    table.Field("LoopRate", LoopRate);
    table.Field("MinTime", MinTime);
}

}  // namespace game
