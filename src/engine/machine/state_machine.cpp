/*
 * Runs the machine: events and wishes for a state come in through Submit, and SwitchTo leaves the
 * old state and enters the new one. Action hooks run through RunHook, apart from OnWake and
 * OnLeave. While a hook runs, requests gather in waiting_ and are served after it, so a state is
 * not replaced underneath a running action. A state whose actions have all finished moves on by
 * itself through MoveOnIfFinished.
 */
#include "engine/machine/state_machine.h"

namespace engine {
namespace {

// More transitions than this from one cause can only be a loop.
constexpr int kMostSwitchesInARow = 100;

struct LiveMachines final : Service {
    std::vector<Ref<StateMachine>> all;
};

}  // namespace

void StateMachine::SendEvent(std::string_view event) {
    if (!event.empty()) Submit(event, nullptr);
}

void StateMachine::SetState(std::string_view name) {
    const State* state = FindState(name);
    if (!state) throw std::runtime_error(Text(Label(), " has no state \"", name, '"'));
    Submit({}, state);
}

void StateMachine::Broadcast(std::string_view event, const StateMachine* except) {
    // A copy, since a machine may enable or disable others.
    for (const Ref<StateMachine>& machine : std::vector(Use<LiveMachines>().all)) {
        // A reference in the copy may have emptied meanwhile, and a machine disabled meanwhile
        // ignores the event in Submit. One enabled during the broadcast does not hear it.
        if (machine && machine.Pointer() != except) machine->SendEvent(event);
    }
}

std::string_view StateMachine::ActiveStateName() const {
    return active_ ? active_->name : std::string_view();
}

std::span<const std::unique_ptr<Action>> StateMachine::ActiveActions() const {
    if (!active_) return {};
    return active_->actions;
}

void StateMachine::OnWake() {
    for (const State& state : states_) {
        for (const auto& action : state.actions) Guarded(*action, [&] { action->OnWake(); });
    }
}

// Beginning waits for the machine's next turn, so that it finds whatever is enabled along with it ready.
void StateMachine::OnEnabled() {
    Use<LiveMachines>().all.push_back(this);
    dueToBegin_ = true;
}

void StateMachine::OnDisabled() {
    std::erase(Use<LiveMachines>().all, Ref<StateMachine>(this));
    dueToBegin_ = false;
    waiting_.clear();
    // Within a hook the leaving is put off; RunHook does it once the hook returns.
    if (!inHook_) LeaveState();
}

const StateMachine::State* StateMachine::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states_, name, &State::name);
    return found == states_.end() ? nullptr : &*found;
}

// The state's own transition holds over a global one.
const StateMachine::State* StateMachine::TargetOf(std::string_view event) const {
    if (!active_) return nullptr;
    for (const auto* transitions : {&active_->transitions, &globalTransitions_}) {
        const auto found = std::ranges::find(*transitions, event, &Transition::event);
        if (found != transitions->end()) return found->target;
    }
    return nullptr;
}

void StateMachine::BeginIfDue() {
    // The flag must be down before the switch, since SwitchTo enters nothing while it is up.
    // Events that came before the beginning are served after the first state is entered.
    if (std::exchange(dueToBegin_, false) && !states_.empty()) SwitchTo(states_.front());
}

template <class Callback>
bool StateMachine::RunHook(Action& action, const Callback& hook) {
    // Comparing visits and not states also notices a transition from a state back to itself, where
    // active_ ends up the same.
    const uint64_t visit = visit_;
    inHook_ = true;
    Guarded(action, [&] { std::invoke(hook, action); });
    inHook_ = false;

    // The second test catches a machine that was disabled and enabled again within the hook: it is
    // live, but the old state still has to be left.
    if (!IsLive() || dueToBegin_) {
        LeaveState();
    } else if (!waiting_.empty()) {
        Serve(std::exchange(waiting_, {}));
    }
    return visit == visit_;
}

template <class Callback>
void StateMachine::RunUnfinished(const Callback& hook) {
    BeginIfDue();
    for (const auto& action : ActiveActions()) {
        // Once the state is left, the remaining actions are no longer the active ones, so the
        // round ends here.
        if (!action->finished_ && !RunHook(*action, hook)) return;
    }
    MoveOnIfFinished();
}

void StateMachine::OnStep() {
    RunUnfinished(&Action::OnStep);
}

void StateMachine::OnFrame() {
    RunUnfinished(&Action::OnFrame);
}

void StateMachine::OnOverlapBegan(Collider& other) {
    if (deliversOverlaps_) RunUnfinished([&other](Action& action) { action.OnOverlapBegan(other); });
}

void StateMachine::Submit(std::string_view event, const State* target) {
    if (!IsLive()) return;
    if (inHook_ || dueToBegin_) {
        // An action may repeat an event that nothing heeds in every frame; that must cost nothing.
        const bool heeded = target || !active_ || !waiting_.empty() || TargetOf(event);
        if (heeded) waiting_.push_back({std::string(event), target});
    } else if (const State* next = target ? target : TargetOf(event)) {
        SwitchTo(*next);
    }
}

// The callers hand their lists over.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void StateMachine::Serve(std::vector<Request> requests) {
    // Each request is looked up afresh: if the first one leads from A to B, the second is judged
    // by the transitions of B.
    for (const auto& [event, target] : requests) Submit(event, target);
}

void StateMachine::SwitchTo(const State& state) {
    // Nested switches share one count, and only an outermost one starts it again. The 101st in a
    // row is refused and logged; later ones in the same chain are refused silently.
    if (switchDepth_ == 0) switchesInARow_ = 0;
    if (++switchesInARow_ > kMostSwitchesInARow) {
        if (switchesInARow_ == kMostSwitchesInARow + 1)
            LogError(Label(), ": a loop of transitions was cut in the state ", ActiveStateName());
        isCut_ = true;
        return;
    }

    ++switchDepth_;
    LeaveState();
    // An OnLeave may have disabled the machine, in which case the new state is not entered.
    if (IsLive() && !dueToBegin_) {
        // What was sent on the way is for the new state, once it has been entered.
        std::vector<Request> earlier = std::exchange(waiting_, {});
        // The earlier requests are set aside first; otherwise RunHook would serve them after the
        // first OnEnter, before the other actions had been entered.
        EnterState(state);
        Serve(std::move(earlier));
    }
    --switchDepth_;
}

void StateMachine::EnterState(const State& state) {
    active_ = &state;
    isCut_ = false;
    Record(EntryKind::State, Object().Name(), state.name);
    for (const auto& action : state.actions) action->finished_ = false;
    for (const auto& action : state.actions) {
        // Set before the hook, so that Finish counts inside OnEnter and OnLeave follows even when
        // the state is left halfway through entering.
        action->entered_ = true;
        if (!RunHook(*action, &Action::OnEnter)) return;
    }
    // A state without actions counts as finished, so with a `then` it is passed through at once.
    MoveOnIfFinished();
}

void StateMachine::LeaveState() {
    if (!active_) return;
    // active_ is already null during the OnLeave hooks, so whatever they send is kept for the next
    // state. Actions that were not reached on entry get no OnLeave.
    const State& state = *std::exchange(active_, nullptr);
    ++visit_;
    inHook_ = true;
    for (const auto& action : state.actions) {
        if (std::exchange(action->entered_, false)) Guarded(*action, [&] { action->OnLeave(); });
    }
    inHook_ = false;
}

void StateMachine::MoveOnIfFinished() {
    // After a cut loop this stays blocked until EnterState clears isCut_; otherwise the next frame
    // would start the same loop again.
    if (inHook_ || isCut_ || !active_ || !active_->whenFinished) return;
    if (std::ranges::all_of(active_->actions, &Action::finished_)) SwitchTo(*active_->whenFinished);
}

}  // namespace engine
