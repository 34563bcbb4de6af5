/*
 * Sorts the configured values by kind and moment once, then writes the matching set at each event
 * of the state. Loading rejects duplicates and Verify checks the parameters against the animator.
 * SetUp fills the four lookups at the first entry or leave, and WriteAt only reads them after
 * that.
 */
#include "game/player/animation/set_parameter_animator.h"

#include <tuple>

#include "engine/content/field_table.h"

namespace game {
namespace {

// The moment's enum value is the index: Enter 0, Update 1, Exit 2. Lookup has exactly three slots,
// so a further moment needs a larger array.
template <class Value>
void Add(auto& lookup, UpdateTime moment, const ParameterId& id, Value value) {
    lookup[static_cast<size_t>(moment)].emplace_back(id, value);
}

}  // namespace

// It appends without clearing, so a second run would list every value twice; the initialized flag
// keeps it to one.
void SetParameterAnimator::SetUp() {
    for (const ParameterToSet& parameter : ParametersToSet) {
        for (const SetParameter& value : parameter.SetValues) {
            const UpdateTime moment = value.UpdateTime;
            switch (parameter.ParameterType) {
                case ParameterKind::Float:
                    Add(floatValues, moment, parameter.Name, value.FloatSetValue);
                    break;
                case ParameterKind::Int:
                    // The cut toward zero happens here once, so 1.7 is stored as 1.
                    Add(intValues, moment, parameter.Name, static_cast<int>(value.FloatSetValue));
                    break;
                case ParameterKind::Bool:
                    Add(boolValues, moment, parameter.Name, value.BoolSetValue);
                    break;
                case ParameterKind::Trigger:
                    Add(triggerValues, moment, parameter.Name, value.BoolSetValue);
                    break;
            }
        }
    }
    initialized = true;
}

// Values go out by kind, not in the order of ParametersToSet across kinds: floats, integers,
// bools, then triggers. Within one kind the content's order holds.
void SetParameterAnimator::WriteAt(Animator& animator, UpdateTime moment) const {
    const auto at = static_cast<size_t>(moment);
    for (const auto& [id, value] : floatValues[at]) animator.SetFloat(id, value);
    for (const auto& [id, value] : intValues[at]) animator.SetInt(id, value);
    for (const auto& [id, value] : boolValues[at]) animator.SetBool(id, value);
    for (const auto& [id, value] : triggerValues[at]) {
        if (value) {
            animator.SetTrigger(id);
        } else {
            animator.ResetTrigger(id);
        }
    }
}

void SetParameterAnimator::OnEnter(Animator& animator, StateInfo) {
    if (!initialized) SetUp();
    WriteAt(animator, UpdateTime::Enter);
}

void SetParameterAnimator::OnFrame(Animator& animator, StateInfo) {
    // There is no SetUp here: before the first entry the lookups are empty and nothing is written.
    WriteAt(animator, UpdateTime::Update);
}

void SetParameterAnimator::OnLeave(Animator& animator, StateInfo) {
    // Exit values are thus written even if the state is left without an entry having come first.
    if (!initialized) SetUp();
    WriteAt(animator, UpdateTime::Exit);
}

void SetParameterAnimator::OnLoaded() {
    std::vector<std::tuple<ParameterKind, UpdateTime, ParameterId>> listed;
    for (const ParameterToSet& parameter : ParametersToSet) {
        for (const SetParameter& value : parameter.SetValues) {
            // Kind, moment and name together form the key. One bool may be set at Enter and again
            // at Exit, but two values for it at Enter are refused, even if they are equal.
            const auto entry = std::tuple(parameter.ParameterType, value.UpdateTime, parameter.Name);
            if (std::ranges::find(listed, entry) != listed.end()) {
                throw ContentError(Text(parameter.ParameterType, " \"", parameter.Name.Name(),
                                        "\" is set twice at ", value.UpdateTime));
            }
            listed.push_back(entry);
        }
    }
}

void SetParameterAnimator::Verify(const Animator& animator) const {
    for (const ParameterToSet& parameter : ParametersToSet) {
        animator.RequireParameter(parameter.Name, parameter.ParameterType);
    }
}

void SetParameterAnimator::Describe(FieldTable& table) {
    table.Field("ParametersToSet", ParametersToSet);
}

}  // namespace game
