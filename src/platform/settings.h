// What whoever ships the game may set without touching code or content.
#pragma once

#include <map>
#include <string>

#include "engine/scene/world.h"

namespace platform {

struct Settings : engine::Service {
    std::string privacyPolicyAddress = "https://example.com/zoomies/privacy";
    std::string storePageAddress = "https://example.com/zoomies";
    // What the publisher's stand-in answers; a key that is not here has the default of whoever asks.
    std::map<std::string, int, std::less<>> remoteValues;
};

}  // namespace platform
