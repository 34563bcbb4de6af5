// The publisher's service: it starts the other services, holds remote values and hears about levels.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/listeners.h"
#include "engine/scene/world.h"

namespace platform {

class Publisher : public engine::Service {
public:
    virtual void Initialize() = 0;
    virtual bool IsReady() const = 0;
    virtual int RemoteValue(std::string_view key, int whenMissing) const = 0;

    virtual void NotifyLevelStarted(int level, std::function<void()> onDone) = 0;
    virtual engine::Routine NotifyLevelCompleted(int level) = 0;
    virtual engine::Routine NotifyLevelFailed(int level) = 0;

    // Its page on what it does with the player's data.
    virtual void OpenPrivacyPage() = 0;
    // Asks the player, where the platform wants that, whether the device may be followed across apps.
    virtual void RequestTrackingAuthorization() = 0;

    // Each listener is called once. One that is added after the service became ready is called a frame later.
    engine::Listeners onReady;
    engine::Listeners onAppEventsInitialized;
};

}  // namespace platform
