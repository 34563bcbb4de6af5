// Loads the bottom banner on a powerful device, once the device has been rated and the publisher's service is
// ready, and keeps what the machines last asked of it.
#pragma once

#include "game/foundation/singleton_behaviour.h"

namespace game {

class BannerManager final : public SingletonBehaviour<BannerManager> {
public:
    // A banner has loaded on this device.
    bool BannerAvailable() const { return bannerAvailable; }
    // The machines last asked to hide the banner; one that loads later is hidden at once.
    bool HideWanted = false;

    // Follows the device's rating; it may be called again whenever the rating changes.
    void SetBanner();
    // Loads the banner, the first time it is called in a run.
    void DelayedBannerActivator();
    void OnBannerLoaded();
    void PrivacyPolicy();

    void Describe(FieldTable& table) override;

private:
    void OnStart() override;

    bool bannerAvailable = false;
    bool bannerRequested = false;
};

}  // namespace game
