// How a StateMachine is read from content. Every instance reads its file anew, so that the names of objects
// in it are looked up from that instance.
#include "engine/content/content.h"
#include "engine/content/library.h"
#include "engine/machine/state_machine.h"

namespace engine {

// In the order of reading: an action's fields need the variables and events.
void StateMachine::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Custom("variables", [this](const Node& node, Reader& reader) { variables_.Declare(node, reader); });
    table.Custom("events", [this](const Node& node, Reader&) {
        for (const Node& event : node.Items()) events_.push_back(event.Scalar("an event's name"));
    });
    // Only stored for now: its targets are names of states, which do not exist until ReadStates
    // has run.
    table.Field("on", globalTransitionsAsWritten_);
    table.Custom("states", std::bind_front(&StateMachine::ReadStates, this));
    table.Custom("use", std::bind_front(&StateMachine::ReadFile, this));
    // Read last, so that the values given for this instance replace those that the machine's file
    // declared.
    table.Custom("with", std::bind_front(&StateMachine::ReadValues, this));

    table.Computed("state", [this] { return std::string(active_ ? ActiveStateName() : "none"); });
    variables_.ShowIn(table);
    GlobalVariables().ShowIn(table);
    table.Operation("SendEvent", this, &StateMachine::SendNamedEvent);
    table.Operation("SetState", this, &StateMachine::SetNamedState);
}

void StateMachine::OnLoaded() {
    if (states_.empty()) throw ContentError("expected a machine: \"use\" with a file's name, or \"states\"");
}

void StateMachine::ReadFile(const Node& name, Reader& reader) {
    // Both ways fill the same lists. `on` and `states` are described before `use`, so by now they
    // show whether a machine was written in place.
    if (!states_.empty() || globalTransitionsAsWritten_)
        name.Fail("expected either \"use\" or a machine written in place");
    Library& files = Use<Content>().Files();
    const Node file = files.Constants().Substitute(files.Read("machines", name));
    // Leaving `use` and `with` out means that a file cannot draw in another file, which also ends
    // the nested read below after one level.
    file.AllowKeys({"variables", "events", "on", "states"});
    FieldTable(*this).Read(file, reader);
}

// Three passes, and their order matters. All states are created first, because transitions keep
// pointers into states_, which must not grow after that, and may lead to states further down. Then
// the transitions of all states add their events to the known ones. Actions come last, since their
// event fields are checked against that complete list.
void StateMachine::ReadStates(const Node& states, Reader& reader) {
    for (const auto& [name, body] : states.Entries()) {
        body.AllowKeys({"do", "on", "then"});
        states_.push_back({.name = name.Scalar()});
    }

    globalTransitions_ = ReadTransitions(globalTransitionsAsWritten_);
    for (State& state : states_) {
        const Node body = states[state.name];
        state.transitions = ReadTransitions(body["on"]);
        // Without `then` the pointer stays null, and the state remains when its actions are done.
        if (body["then"]) state.whenFinished = &ReadTarget(body["then"]);
    }
    for (State& state : states_) {
        const Node actions = states[state.name]["do"];
        for (const Node& entry : actions.Items()) state.actions.push_back(ReadAction(entry, reader));
    }
}

void StateMachine::ReadValues(const Node& values, Reader& reader) {
    for (const auto& [name, value] : values.Entries()) {
        const auto variable = variables_.Find(name.Scalar());
        if (!variable) name.FailUnknown("variable", variables_.Names());
        // The value is parsed by the declared variable, so `with` can neither add a variable nor
        // give one a different way of reading.
        variable->value = variable->Parse(value, reader);
    }
}

std::vector<StateMachine::Transition> StateMachine::ReadTransitions(const Node& transitions) {
    std::vector<Transition> list;
    for (const auto& [event, target] : transitions.Entries()) {
        list.push_back({event.Scalar(), &ReadTarget(target)});
        // Having a transition makes an event known without declaring it. Two states that both
        // react to `Hit` still add it just once.
        if (std::ranges::count(events_, event.Scalar()) == 0) events_.push_back(event.Scalar());
    }
    return list;
}

const StateMachine::State& StateMachine::ReadTarget(const Node& name) const {
    if (const State* state = FindState(name.Scalar("a state's name"))) return *state;
    std::vector<std::string_view> known;
    for (const State& state : states_) known.push_back(state.name);
    // No return follows, so this call must not come back; it ends reading with the list of states.
    name.FailUnknown("state", known);
}

// `Type`, `Type: {fields}` or `Type: value of its main field`.
std::unique_ptr<Action> StateMachine::ReadAction(const Node& entry, Reader& reader) {
    const bool bare = entry.IsScalar();
    if (!bare && (!entry.IsMap() || entry.Entries().size() != 1))
        entry.FailExpecting("one action, such as {Wait: 1}");
    auto action = reader.Types().Create<Action>(bare ? entry : entry.Entries()[0].key, "action");
    // Set before the fields are read, since Owner and Label go through this pointer.
    action->machine_ = this;

    Node fields = bare ? Node::MakeNull(entry.Where()) : entry.Entries()[0].value;
    // A bound variable is written as a map but stands for a value. So `Wait: 2` and a `Wait` given
    // a variable both become a map with the key `seconds`, while any other map is taken as the
    // fields themselves.
    const bool isPlainValue = !fields.IsNull() && (!fields.IsMap() || BoundName(fields));
    if (isPlainValue && !action->MainField().empty()) {
        const Node key = Node::MakeScalar(fields.Where(), std::string(action->MainField()));
        fields = Node::MakeMap(fields.Where(), {{key, fields}});
    }
    reader.ReadObject(*action, fields);
    return action;
}

}  // namespace engine
