/*
 * Answers whether there is a network, from the setting or from the device's own interfaces, and
 * passes checked web addresses to the desktop. Neither service keeps state that changes, so each
 * question is worked out anew.
 */
#include "platform/local/local_network.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/settings.h"

namespace platform {
namespace {

using namespace engine;

bool DeviceHasNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* one = interfaces; one && !found; one = one->ifa_next) {
        // An interface may have no address at all, and then ifa_addr is null.
        const int family = one->ifa_addr ? one->ifa_addr->sa_family : AF_UNSPEC;
        // Loopback runs even on a machine that is cut off, so it must not count.
        found = (family == AF_INET || family == AF_INET6) && (one->ifa_flags & IFF_RUNNING) &&
                !(one->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

// The desktop would just as gladly run a file, or hand the address to any program that claims its scheme.
bool IsWebAddress(std::string_view address) {
    // Compared as unsigned, since bytes of non-ASCII letters could be negative as plain char and
    // would then pass for control characters.
    return (address.starts_with("https://") || address.starts_with("http://")) &&
           std::ranges::none_of(address, [](unsigned char letter) { return letter <= ' '; });
}

}  // namespace

bool LocalReachability::HasNetwork() const {
    const NetworkMode mode = Use<Settings>().network;
    return mode == NetworkMode::Device ? DeviceHasNetwork() : mode == NetworkMode::On;
}

void LocalBrowser::Open(const std::string& address) {
    if (!IsWebAddress(address))
        return LogError("Not opening \"", address, "\": it is no http or https address");
    Log("Opening ", address);
    if (launches_ && SDL_OpenURL(address.c_str()) != 0)
        LogError("Cannot open ", address, ": ", SDL_GetError());
}

}  // namespace platform
