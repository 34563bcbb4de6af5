/*
 * Plays footsteps on the model's own source and rope climbing on a second source that OnWake adds,
 * so the pitch, clip and volume set for a climb do not touch the footsteps.
 */
#include "game/foundation/animation_sound_helper.h"

#include "engine/animation/animator.h"

namespace game {

void AnimationSoundHelper::OnWake() {
    AudioSource = Sibling<engine::AudioSource>();
    climbAudioSource = Object().Add<engine::AudioSource>();
    climbAudioSource->group = audioMixerGroup;
    animator = Sibling<Animator>();
}

void AnimationSoundHelper::Play() {
    const AudioC& step = FootStepClips.at(static_cast<size_t>(last));
    AudioSource->PlayOnce(step.AudioClip, step.Volume);
    // `last` is the index of the next step: three clips play as 0, 1, 2, 0. An empty list never
    // reaches this modulo, since at() throws first.
    last = (last + 1) % static_cast<int>(FootStepClips.size());
}

void AnimationSoundHelper::PlayRope(int index) {
    // The square root softens the change: a speed of 4 gives pitch 2.
    const float pitch = std::sqrt(animator->GetFloat(speedHash));
    Log(pitch);
    climbAudioSource->pitch = pitch;
    const AudioC& climb = ClimbClips.at(static_cast<size_t>(index));
    climbAudioSource->clip = climb.AudioClip;
    climbAudioSource->volume = climb.Volume;
    climbAudioSource->Play();
}

void AnimationSoundHelper::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("FootStepClips", FootStepClips);
    table.Field("ClimbClips", ClimbClips);
    table.Field("audioMixerGroup", audioMixerGroup);
    table.Operation("Play", this, &AnimationSoundHelper::Play);
    table.Operation("PlayRope", this, &AnimationSoundHelper::PlayRope);
}

}  // namespace game
