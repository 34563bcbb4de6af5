// Whether the device has a network. No server is asked.
#pragma once

#include "engine/scene/world.h"

namespace platform {

class Reachability : public engine::Service {
public:
    virtual bool HasNetwork() const = 0;
};

}  // namespace platform
