// Footsteps and rope-climbing sounds of a character model, played when its animation clips call for them.
#pragma once

#include <vector>

#include "engine/animation/parameter_id.h"
#include "game/foundation/audio_manager.h"

namespace engine {
class Animator;
}

namespace game {

class AnimationSoundHelper final : public Component {
public:
    // The next footstep, on the model's own source; the steps take turns.
    void Play();
    // Climbing clip `index`, at a pitch that rises with the animator's "Speed".
    void PlayRope(int index);

    void Describe(FieldTable& table) override;

private:
    void OnWake() override;

    std::vector<AudioC> FootStepClips;
    std::vector<AudioC> ClimbClips;
    Ref<MixerGroup> audioMixerGroup;

    Ref<engine::AudioSource> AudioSource;
    Ref<engine::AudioSource> climbAudioSource;
    Ref<Animator> animator;
    static constexpr ParameterId speedHash{"Speed"};
    int last = 0;
};

}  // namespace game
