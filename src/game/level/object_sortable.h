// What a tool that tidies the names in a level reads from a placed object.
#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

class IObjectSortable {
public:
    // The placed object.
    virtual engine::SceneObject& SceneObject() const = 0;
    // The name that it is to carry.
    virtual std::string FirstName() const = 0;

protected:
    ~IObjectSortable() = default;
};

}  // namespace game
