// The stand-in for the publisher's service. Its remote values are those of the settings.
#pragma once

#include "platform/local/local_analytics.h"
#include "platform/publisher.h"

namespace platform {

// Once initialised it starts the app events in the next input phase, and is ready in the one after that.
class LocalPublisher final : public Publisher {
public:
    explicit LocalPublisher(LocalAppEvents& appEvents) : appEvents_(appEvents) {}

    void Initialize() override { isStarted_ = true; }
    bool IsReady() const override { return isReady_; }
    int RemoteValue(std::string_view key, int whenMissing) const override;

    void NotifyLevelStarted(int level, std::function<void()> onDone) override;
    engine::Routine NotifyLevelCompleted(int level) override;
    engine::Routine NotifyLevelFailed(int level) override;

    // At the settings' privacy address.
    void OpenPrivacyPage() override;
    // A desktop asks nobody.
    void RequestTrackingAuthorization() override;

    void Run(engine::Phase phase) override;

private:
    LocalAppEvents& appEvents_;
    bool isStarted_ = false;
    bool isReady_ = false;
};

}  // namespace platform
