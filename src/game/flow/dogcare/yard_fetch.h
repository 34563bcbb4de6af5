// What the yard dogs' own machines do with a thrown toy: the first dog to reach it takes it in its mouth, and
// carries it back to the player's dog, where it lets it drop and the player may throw again. The dog's own
// steering gets it there; these only watch for the moment.
#pragma once

#include "engine/machine/action.h"
#include "game/prelude.h"

namespace game {

// Once the dog is near the toy, takes it in the dog's mouth and sends Caught; sends Missed as soon as another
// dog has it, or it is gone.
class CatchToy final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override { OnFrame(); }
    void OnFrame() override;

    ObjectVariable Toy;
    float Reach = 0.9f;  // metres, along the ground
    MachineEvent Caught;
    MachineEvent Missed;
};

// Once the dog is near the player's dog, lets the toy drop, where it soon shrinks away, sets BallCaught and
// sends Given.
class GiveToy final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override { OnFrame(); }
    void OnFrame() override;

    ObjectVariable Toy;
    ObjectVariable To;   // the player's dog
    float Reach = 1.2f;  // metres, along the ground
    Variable<bool> BallCaught;
    MachineEvent Given;
};

// Sets the gait of the dog model below the machine's object: walking, running, or standing when neither.
// It finishes at once.
class SetYardDogGait final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnEnter() override;

    bool Walking = false;
    bool Running = false;
};

}  // namespace game
