// The two services that touch the world outside: reachability, and opening a web address.
#pragma once

#include "platform/browser.h"
#include "platform/reachability.h"

namespace platform {

// Answers as the `network` setting says.
class LocalReachability final : public Reachability {
public:
    bool HasNetwork() const override;
};

class LocalBrowser final : public Browser {
public:
    // Unless it `launches` the desktop's browser, an address is only logged.
    explicit LocalBrowser(bool launches) : launches_(launches) {}

    void Open(const std::string& address) override;

private:
    bool launches_;
};

}  // namespace platform
