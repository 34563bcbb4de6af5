// Opening a web address outside the game.
#pragma once

#include <string>

#include "engine/scene/world.h"

namespace platform {

class Browser : public engine::Service {
public:
    // Anything but an http or https address is refused with an error in the log.
    virtual void Open(const std::string& address) = 0;
};

}  // namespace platform
