// Writes configured animator parameters when its state is entered, in each frame of it, and when it is left.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/animation/state_behaviour.h"
#include "game/player/animation/parameter_to_set.h"

namespace game {

class SetParameterAnimator final : public StateBehaviour {
public:
    void Describe(FieldTable& table) override;
    // Refuses a name that is listed twice for one kind and moment: which value should win is not clear.
    void OnLoaded() override;
    void Verify(const Animator& animator) const override;

    void OnEnter(Animator& animator, StateInfo) override;
    void OnFrame(Animator& animator, StateInfo) override;
    void OnLeave(Animator& animator, StateInfo) override;

    std::vector<ParameterToSet> ParametersToSet;

private:
    // By moment: each parameter that is written then, with its value, in the order of the content.
    template <class Value>
    using Lookup = std::array<std::vector<std::pair<ParameterId, Value>>, 3>;

    void SetUp();
    void WriteAt(Animator& animator, UpdateTime moment) const;

    bool initialized = false;
    Lookup<float> floatValues;
    Lookup<int> intValues;
    Lookup<bool> boolValues;
    Lookup<bool> triggerValues;  // set, or reset
};

}  // namespace game
