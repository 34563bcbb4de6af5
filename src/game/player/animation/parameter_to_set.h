// An animator parameter and the values that content wants written to it.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "game/prelude.h"

namespace game {

// The moment of a state at which a value is written.
enum class UpdateTime { Enter, Update, Exit };

inline EnumNames NamesOf(UpdateTime) {
    return {"Enter", "Update", "Exit"};
}

struct SetParameter {
    game::UpdateTime UpdateTime = game::UpdateTime::Enter;
    bool BoolSetValue = false;  // for a trigger: set, or reset
    float FloatSetValue = 0;    // for an integer: cut toward zero

    void Describe(FieldTable& table);
};

struct ParameterToSet {
    ParameterKind ParameterType = ParameterKind::Float;
    ParameterId Name;
    std::vector<SetParameter> SetValues;

    // Writes all of the values in order, whatever their moments.
    static void SetAnimatorParameter(Animator& animator, const ParameterToSet& extraParameter);
    void Write(Animator& animator, const SetParameter& value) const;

    void Describe(FieldTable& table);
};

}  // namespace game
