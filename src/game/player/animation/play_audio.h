// Plays a sound from the character while a state plays: once per entry, or again with each pass of the
// state's animation, or as a loop that pauses while an animator bool is false.
#pragma once

#include <vector>

#include "engine/animation/parameter_id.h"
#include "engine/animation/state_behaviour.h"
#include "engine/audio/audio_source.h"
#include "game/prelude.h"

namespace game {

class PlayAudio final : public StateBehaviour {
public:
    struct Clip {
        Ref<engine::AudioClip> AudioClip;
        float Volume = 0;

        void Describe(FieldTable& table);
    };

    void Describe(FieldTable& table) override;
    // Refuses a behaviour that has no clip to play.
    void OnLoaded() override;
    void Verify(const Animator& animator) const override;

    void OnEnter(Animator& animator, StateInfo stateInfo) override;
    void OnFrame(Animator& animator, StateInfo stateInfo) override;
    void OnLeave(Animator& animator, StateInfo stateInfo) override;

    Ref<MixerGroup> mixerGroup;
    std::vector<Clip> AudioClips;  // the candidates when there is no AudioClip
    Ref<engine::AudioClip> AudioClip;
    ParameterId PlayCondition;  // an animator bool; without a name, no condition
    bool LoopWithAnimation = false;
    bool LoopIdle = false;
    bool StopSound = false;  // rather than pausing it when the state is left
    bool RandomStart = false;
    float Volume = 0;
    float MaxDistance = 25;
    float MinDistance = 1;
    bool LinearRollOff = false;
    int LoopRate = 1;   // passes of the animation from one play to the next
    float MinTime = 2;  // seconds from one play to the next, when looping

private:
    // Once, at the first entry: picks the clip and finds or adds the source that plays it.
    void SetUp(SceneObject& model);
    bool ConditionHolds(const Animator& animator) const;
    void LoopOnEntry();
    void LoopWhilePlaying(const Animator& animator, StateInfo stateInfo);
    void PlayAgain();

    Ref<AudioSource> audioSource;
    bool hasCondition = false;
    float timer = 0;  // seconds to the animation's next pass
    bool initalized = false;
    int loopCount = 0;
    double lastPlayedTime = 0;
};

}  // namespace game
