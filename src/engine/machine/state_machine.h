// A machine authored in content: states made of actions, and the events that lead from one to another.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/action.h"
#include "engine/physics/contacts.h"
#include "engine/scene/world.h"

namespace engine {

// It enters its first state before its first frame, and again after each time that it was disabled.
class StateMachine final : public Component, public ContactListener {
public:
    // Takes effect at once; from inside one of this machine's own hooks, when that hook returns; and before
    // the machine has begun, when it has. An event without a transition is ignored.
    void SendEvent(std::string_view event);
    // Takes effect like an event. Throws when there is no such state.
    void SetState(std::string_view name);
    // To every live machine, in the order in which they were enabled.
    static void Broadcast(std::string_view event, const StateMachine* except = nullptr);

    // Both are empty while it is not running.
    std::string_view ActiveStateName() const;
    std::span<const std::unique_ptr<Action>> ActiveActions() const;

    bool HasState(std::string_view name) const { return FindState(name) != nullptr; }
    // Those that it has a transition for, or declares.
    std::vector<std::string_view> KnownEvents() const { return {events_.begin(), events_.end()}; }

    // From now on the active actions hear of what begins to overlap the machine's object.
    void DeliverOverlaps() { deliversOverlaps_ = true; }

    const VariableSet& LocalVariables() const { return variables_; }
    // Local<Vec3>("Goal").Set(point). Throws when it has no such variable.
    template <class T>
    Variable<T> Local(std::string_view name) const {
        return Variable<T>::Named(variables_, name);
    }

    void Describe(FieldTable& table) override;
    void OnLoaded() override;

private:
    friend class Action;

    struct State;
    struct Transition {
        std::string event;
        const State* target;
    };
    struct State {
        std::string name;
        std::vector<std::unique_ptr<Action>> actions;
        std::vector<Transition> transitions;
        const State* whenFinished = nullptr;
    };
    // An event, or with a target the wish for that state.
    using Request = Transition;

    // Reading, in machine_reading.cpp.
    void ReadFile(const Node& name, Reader& reader);
    void ReadStates(const Node& states, Reader& reader);
    void ReadValues(const Node& values, Reader& reader);
    std::vector<Transition> ReadTransitions(const Node& transitions);
    const State& ReadTarget(const Node& name) const;
    std::unique_ptr<Action> ReadAction(const Node& entry, Reader& reader);

    // For content, whose calls keep their argument.
    void SendNamedEvent(const std::string& event) { SendEvent(event); }
    void SetNamedState(const std::string& name) { SetState(name); }

    bool StartsLast() const override { return true; }
    void OnWake() override;
    void OnEnabled() override;
    void OnStart() override { BeginIfDue(); }
    void OnStep() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnOverlapBegan(Collider& other) override;

    const State* FindState(std::string_view name) const;
    const State* TargetOf(std::string_view event) const;
    void BeginIfDue();
    template <class Callback>
    void RunUnfinished(const Callback& hook);
    // False when the state has been left as a result.
    template <class Callback>
    bool RunHook(Action& action, const Callback& hook);
    void Submit(std::string_view event, const State* target);
    void Serve(std::vector<Request> requests);
    void SwitchTo(const State& state);
    void EnterState(const State& state);
    void LeaveState();
    void MoveOnIfFinished();

    VariableSet variables_;
    std::vector<std::string> events_;
    std::vector<State> states_;
    Node globalTransitionsAsWritten_;
    std::vector<Transition> globalTransitions_;

    const State* active_ = nullptr;
    std::vector<Request> waiting_;
    uint64_t visit_ = 0;  // moves on whenever a state is left
    int switchDepth_ = 0;
    int switchesInARow_ = 0;
    bool deliversOverlaps_ = false;
    bool inHook_ = false;
    bool dueToBegin_ = false;
    bool isCut_ = false;  // it rests where a loop was cut, until an event comes
};

}  // namespace engine
