// Code that a controller attaches to one of its states. Each animator has an instance of its own.
#pragma once

#include "engine/scene/content_object.h"

namespace engine {

class Animator;

struct StateInfo {
    float length = 0;  // seconds that one pass of the clip takes at the state's present speed
};

class StateBehaviour : public ContentObject {
public:
    // Throws a ContentError if its fields do not suit this animator.
    virtual void Verify(const Animator&) const {}

    // A state is left, and the next one entered, when the cross-fade between them begins.
    virtual void OnEnter(Animator&, StateInfo) {}
    // Each frame after the one in which the state was entered.
    virtual void OnFrame(Animator&, StateInfo) {}
    virtual void OnLeave(Animator&, StateInfo) {}
};

}  // namespace engine
