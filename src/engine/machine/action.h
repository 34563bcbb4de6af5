// One step of a state's work: the base of everything that a machine's states are made of.
#pragma once

#include <string>
#include <string_view>

#include "engine/machine/variable.h"

namespace engine {

class Collider;
class StateMachine;

// A field that names an event. Loading refuses a name that the machine has no transition for, unless the
// machine or machines/globals.yaml declares it. An unset one is empty, and sending it does nothing.
struct MachineEvent {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    operator std::string_view() const { return name; }
};

template <>
struct Codec<MachineEvent> {
    static void Read(MachineEvent& event, const Node& node, Reader& reader);
};

// An action lives as long as its machine, so its members carry over from one entry of its state to the next.
class Action : public ContentObject {
public:
    StateMachine& Machine() const { return *machine_; }
    // The machine's object.
    SceneObject& Owner() const;

    // Since its state was last entered.
    bool IsFinished() const { return finished_; }
    // It is called no more until its state is left. Does nothing while that state is not the active one.
    void Finish();
    // To its own machine.
    void Send(std::string_view event) const;
    // The routine belongs to the machine, and outlives the state.
    RoutineHandle StartRoutine(Routine routine) const;

    std::string Label() const override;

protected:
    // Once, when the machine wakes, whichever state it is in.
    virtual void OnWake() {}
    virtual void OnEnter() {}
    // Until it finishes.
    virtual void OnFrame() {}
    virtual void OnStep() {}
    // Likewise, once its machine has been told to DeliverOverlaps.
    virtual void OnOverlapBegan(Collider& /*other*/) {}
    // If it was entered, whether or not it has finished.
    virtual void OnLeave() {}

    // The field that content may give without naming it: `Wait: 2`.
    virtual std::string_view MainField() const { return {}; }

private:
    friend class StateMachine;

    StateMachine* machine_ = nullptr;
    bool entered_ = false;
    bool finished_ = false;
};

}  // namespace engine
