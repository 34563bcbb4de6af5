// The common base of everything that content creates by its type's name: components, assets, actions.
#pragma once

#include "engine/core/ref.h"

namespace engine {

class FieldTable;

class ContentObject : public Referable {
public:
    // Lists, once, what content may set and call and what scripts may look at. An override calls its base.
    virtual void Describe(FieldTable&) {}

    // Called once everything that is being loaded has its fields, before any of it wakes. Throwing a
    // ContentError refuses the content; the loader adds the file and line.
    virtual void OnLoaded() {}
};

}  // namespace engine
