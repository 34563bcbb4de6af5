// What may be set without touching code or content. docs/platform.md describes the file.
#pragma once

#include <map>
#include <string>

#include "engine/scene/world.h"

namespace platform {

// How the advertisement stand-in answers.
enum class AdSupply {
    Fill,     // there is always one, and it plays to its end
    Empty,    // there is none
    Fail,     // there is one, but it fails to show
    Abandon,  // it is closed half-way
};

inline engine::EnumNames NamesOf(AdSupply) {
    return {"fill", "empty", "fail", "abandon"};
}

// What counts as having a network. No stand-in needs one, so the device is asked only on request.
enum class NetworkMode { On, Off, Device };

inline engine::EnumNames NamesOf(NetworkMode) {
    return {"on", "off", "device"};
}

struct Settings : engine::Service {
    std::string privacyPolicyAddress = "https://example.com/zoomies/privacy";
    std::string storePageAddress = "https://example.com/zoomies";
    // What the publisher's stand-in answers; a key that is not here has the default of whoever asks.
    std::map<std::string, int, std::less<>> remoteValues;
    AdSupply ads = AdSupply::Fill;
    NetworkMode network = NetworkMode::On;
};

}  // namespace platform
