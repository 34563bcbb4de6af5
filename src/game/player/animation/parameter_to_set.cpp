/*
 * Loads an animator parameter with its values and writes them, choosing the animator call by the
 * parameter's kind. SetAnimatorParameter passes each value to Write, which ignores UpdateTime;
 * picking values by moment is left to the caller.
 */
#include "game/player/animation/parameter_to_set.h"

#include "engine/content/field_table.h"

namespace game {

void SetParameter::Describe(FieldTable& table) {
    table.Field("UpdateTime", UpdateTime);
    table.Field("BoolSetValue", BoolSetValue);
    table.Field("FloatSetValue", FloatSetValue);
}

void ParameterToSet::SetAnimatorParameter(Animator& animator, const ParameterToSet& extraParameter) {
    for (const SetParameter& value : extraParameter.SetValues) extraParameter.Write(animator, value);
}

void ParameterToSet::Write(Animator& animator, const SetParameter& value) const {
    switch (ParameterType) {
        case ParameterKind::Trigger:
            // One bool serves both directions: false actively clears a pending trigger rather than
            // leaving it alone.
            return value.BoolSetValue ? animator.SetTrigger(Name) : animator.ResetTrigger(Name);
        case ParameterKind::Bool:
            return animator.SetBool(Name, value.BoolSetValue);
        case ParameterKind::Float:
            return animator.SetFloat(Name, value.FloatSetValue);
        default:
            // Int parameters land here and share the float field: 2.9 is written as 2, and -2.9 as
            // -2.
            return animator.SetInt(Name, static_cast<int>(value.FloatSetValue));
    }
}

void ParameterToSet::Describe(FieldTable& table) {
    table.Required("ParameterType", ParameterType);
    table.Required("Name", Name);
    table.Field("SetValues", SetValues);
}

}  // namespace game
