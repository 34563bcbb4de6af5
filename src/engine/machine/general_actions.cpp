/*
 * Defines the actions that set and compare variables, wait, send events, switch objects, read
 * poses and make calls. Each describes its fields to a FieldTable, checks in OnLoaded what the
 * table alone cannot, and does its work in OnEnter or OnFrame. Most finish within OnEnter; Wait,
 * and Compare with `everyFrame`, stay active over several frames. Events sent to the action's own
 * machine from these hooks are held until the hook returns, so the rest of the hook still runs in
 * the old state.
 */
#include "engine/machine/general_actions.h"

#include "engine/machine/state_machine.h"

namespace engine::actions {

// A field that takes a value of some variable's type, or another variable of that type.
using Operand = std::shared_ptr<const StoredVariable>;

// A literal becomes a new variable of its own, parsed the way `like` parses. A bound name yields
// the shared variable itself, so the action sees whatever value it holds when the action runs, not
// the one at loading.
static Operand ReadOperand(const StoredVariable& like, const Node& node, Reader& reader) {
    const Node name = BoundName(node);
    if (!name) return std::make_shared<StoredVariable>(StoredVariable{.value = like.Parse(node, reader)});
    Operand other = ResolveVariable(name, reader);
    const bool sameType = other->type == like.type || other->type == "any" || like.type == "any";
    // "any" gets past the comparison of type names, but both sides must still hold the same
    // alternative of the variant. Set relies on this, since std::get throws on a different one.
    if (!sameType || other->value.index() != like.value.index()) other->FailToSuit(name);
    return other;
}

static std::optional<double> NumberIn(const StoredVariable& variable) {
    if (const int* whole = std::get_if<int>(&variable.value)) return *whole;
    if (const float* real = std::get_if<float>(&variable.value)) return *real;
    return std::nullopt;
}

// The base of those that work on the variable named by their field `variable`.
class VariableAction : public Action {
public:
    // Described first, because the operands of derived actions are parsed by the type of this
    // variable.
    void Describe(FieldTable& table) override {
        table.Custom("variable",
                     [this](const Node& name, Reader& reader) { variable_ = ResolveVariable(name, reader); });
    }
    void OnLoaded() override {
        if (!variable_) throw ContentError("expected a value for \"variable\"");
    }

protected:
    enum class Takes { AnyType, Number };

    void DescribeOperand(FieldTable& table, std::string_view name, Operand& operand, Takes takes) {
        table.Custom(name, [this, &operand, takes](const Node& node, Reader& reader) {
            // A missing variable is left for OnLoaded to report, as there is no type to read the
            // operand by.
            if (!variable_) return;
            // Only the variable needs this test: ReadOperand then holds the operand to the same
            // alternative, so it is a number too.
            if (takes == Takes::Number && !NumberIn(*variable_)) variable_->FailToSuit(node);
            operand = ReadOperand(*variable_, node, reader);
        });
    }

    std::shared_ptr<StoredVariable> variable_;
};

class Set final : public VariableAction {
    void Describe(FieldTable& table) override {
        VariableAction::Describe(table);
        DescribeOperand(table, "to", to_, Takes::AnyType);
        DescribeOperand(table, "add", add_, Takes::Number);
    }
    void OnLoaded() override {
        VariableAction::OnLoaded();
        if (!to_ && !add_) throw ContentError("expected a value for \"to\" or \"add\"");
    }

    // `to` is applied before `add`, so with `to: 5` and `add: 2` the variable ends at 7 whatever
    // it held before. Only one of the two additions can apply, as the value is either an int or a
    // float.
    void OnEnter() override {
        if (to_) variable_->value = to_->value;
        if (add_) {
            if (int* whole = std::get_if<int>(&variable_->value)) *whole += std::get<int>(add_->value);
            if (float* real = std::get_if<float>(&variable_->value)) *real += std::get<float>(add_->value);
        }
        Finish();
    }

    Operand to_, add_;
};

class Compare final : public VariableAction {
    void Describe(FieldTable& table) override {
        VariableAction::Describe(table);
        DescribeOperand(table, "is", is_, Takes::AnyType);
        DescribeOperand(table, "above", above_, Takes::Number);
        DescribeOperand(table, "below", below_, Takes::Number);
        table.Field("then", then_);
        table.Field("else", else_);
        table.Field("everyFrame", everyFrame_);
    }
    void OnLoaded() override {
        VariableAction::OnLoaded();
        if (!is_ && !above_ && !below_) throw ContentError("expected \"is\", \"above\" or \"below\"");
    }

    // The test is made on entry in both modes. With `everyFrame` the action stays unfinished,
    // which also keeps its state from moving on by `then`.
    void OnEnter() override {
        OnFrame();
        if (!everyFrame_) Finish();
    }
    void OnFrame() override {
        // An absent operand counts as met, and those given must all hold. Both bounds are
        // exclusive: with `above: 1` and `below: 5`, a value of 4 holds and 5 does not.
        const bool holds = (!is_ || variable_->value == is_->value) &&
                           (!above_ || NumberIn(*variable_) > NumberIn(*above_)) &&
                           (!below_ || NumberIn(*variable_) < NumberIn(*below_));
        // The branch not given in content is an empty event, and sending that does nothing.
        Send(holds ? then_ : else_);
    }

    Operand is_, above_, below_;
    MachineEvent then_, else_;
    bool everyFrame_ = false;
};

class Wait final : public Action {
    std::string_view MainField() const override { return "seconds"; }
    void Describe(FieldTable& table) override {
        table.Required("seconds", seconds_);
        table.Field("realTime", realTime_);
        table.Field("then", then_);
    }

    double Now() const { return realTime_ ? Time().RealNow() : Time().Now(); }
    // The end is fixed anew on each entry, so a variable behind `seconds` that changes during the
    // wait has no effect on it. Entered at 10 with 2 seconds, it ends in the first frame at 12 or
    // later; even 0 seconds waits for OnFrame.
    void OnEnter() override { until_ = Now() + seconds_.Get(); }
    void OnFrame() override {
        if (Now() < until_) return;
        // The event is served as soon as this hook returns, before the machine checks whether the
        // state is finished. If it has a transition, that one wins over the state's own `then`.
        Send(then_);
        Finish();
    }

    Variable<float> seconds_;
    bool realTime_ = false;
    MachineEvent then_;
    double until_ = 0;
};

class Send final : public Action {
    std::string_view MainField() const override { return "event"; }
    void Describe(FieldTable& table) override {
        // `to` has to be read before `event`, since ReadEvent looks at the receiver to decide
        // which events are allowed.
        table.Field("to", to_);
        table.Custom("event", std::bind_front(&Send::ReadEvent, this));
    }
    void OnLoaded() override {
        if (!event_) throw ContentError("expected a value for \"event\"");
    }

    // A receiver that is known by now is asked; an event for any other must be one that this machine may
    // name.
    void ReadEvent(const Node& node, Reader& reader) {
        if (to_.IsBound() || !to_.Get()) return Codec<MachineEvent>::Read(event_, node, reader);
        event_.name = node.Scalar("an event's name");
        // Postponed because the receiver's events are gathered while its own content is read,
        // which may not have happened yet. The node is captured by copy, as the callback outlives
        // this call.
        reader.Later(node, [this, node] {
            const Ref<StateMachine> receiver = to_->Get<StateMachine>();
            if (!receiver) node.Fail(Text("expected \"", to_->Path(), "\" to have a StateMachine"));
            const std::vector<std::string_view> known = receiver->KnownEvents();
            if (std::ranges::count(known, event_.name) == 0) node.FailUnknown("event", known);
        });
    }

    void OnEnter() override {
        if (!to_.IsSet()) {
            // Qualified, because inside this class plain Send names the class and not the
            // inherited method.
            Action::Send(event_);
        } else if (to_.Get()) {
            // A receiver that was given but is empty at this moment means that nothing is sent;
            // the action finishes all the same.
            to_->Get<StateMachine>()->SendEvent(event_);
        }
        Finish();
    }

    ObjectVariable to_;
    MachineEvent event_;
};

class Broadcast final : public Action {
    std::string_view MainField() const override { return "event"; }
    void Describe(FieldTable& table) override { table.Required("event", event_); }

    void OnEnter() override {
        // This machine is among the receivers, and handles the event once this hook has returned.
        StateMachine::Broadcast(event_);
        Finish();
    }

    MachineEvent event_;
};

class Activate final : public Action {
    std::string_view MainField() const override { return "object"; }
    void Describe(FieldTable& table) override {
        table.Required("object", object_);
        table.Field("active", active_);
        table.Field("undoOnLeave", undoOnLeave_);
    }

    void OnEnter() override {
        Switch(active_.Get());
        Finish();
    }
    void OnLeave() override {
        // This sets the opposite of `active` as it stands on leaving, not what the object was
        // before: with `active` true the object ends inactive, even if it was active on entry.
        if (undoOnLeave_) Switch(!active_.Get());
    }
    void Switch(bool active) {
        if (object_.Get()) object_->SetActive(active);
    }

    ObjectVariable object_;
    Variable<bool> active_{true};
    bool undoOnLeave_ = false;
};

// Copies where an object stands into variables.
class GetPose final : public Action {
    void Describe(FieldTable& table) override {
        table.Field("of", of_);
        table.Field("position", position_);
        table.Field("rotation", rotation_);
    }

    // The pose is copied once for each entry; the variables do not follow the object afterwards.
    void OnEnter() override {
        const SceneObject& object = of_.IsSet() ? *of_.Get() : Owner();
        position_.Set(object.Position());
        rotation_.Set(object.Rotation());
        Finish();
    }

    ObjectVariable of_;
    Variable<Vec3> position_;
    Variable<Quat> rotation_;
};

// Written as one item of a listener list, except that `on` may also name a variable: the call then goes to
// the object that the variable holds at that moment, and an empty one is skipped.
class Call final : public Action {
    // `on` and `with` come before `call`, which needs both to build the finished call.
    void Describe(FieldTable& table) override {
        table.Custom("on", [this](const Node& on, Reader& reader) {
            if (BoundName(on)) return Codec<ObjectVariable>::Read(variable_, on, reader);
            on_ = on;
        });
        table.Field("with", with_);
        table.Custom("call", [this](const Node& name, Reader& reader) {
            // The object is not known until the action runs, so only the name and arguments are
            // read now.
            if (variable_.IsBound()) {
                deferred_ = DeferredCall::Read(name, with_, reader);
                return;
            }
            const auto key = [&name](const char* text) { return Node::MakeScalar(name.Where(), text); };
            // Puts the item back together as a listener list would hold it: `on: Door` and `call:
            // Open` become one map with both keys, which the ordinary reader of calls then takes.
            // The new keys carry the place of the name.
            Node written = Node().With(key("call"), name);
            if (on_) written = written.With(key("on"), on_);
            if (with_) written = written.With(key("with"), with_);
            call_ = ReadAs<engine::Call>(written, reader);
        });
    }
    void OnLoaded() override {
        if (!call_.operation && !deferred_.operation) throw ContentError("expected a value for \"call\"");
    }

    void OnEnter() override {
        // A bound variable is looked up on each entry, so the call can reach a different object
        // each time.
        if (!variable_.IsBound()) {
            call_();
        } else if (const Ref<SceneObject> object = variable_.Get()) {
            deferred_(*object);
        }
        Finish();
    }

    Node on_, with_;
    ObjectVariable variable_;
    engine::Call call_;
    DeferredCall deferred_;
};

}  // namespace engine::actions

// The classes above can be named only in this file; a new one must be added to these lists to be
// created from content.
void engine::RegisterGeneralActions(TypeRegistry& types) {
    types.Add<actions::Wait, actions::Send, actions::Broadcast, actions::Set, actions::Compare>();
    types.Add<actions::Activate, actions::GetPose, actions::Call>();
}
