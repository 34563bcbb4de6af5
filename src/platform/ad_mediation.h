// The source of advertisements: interstitials, rewarded videos and a banner.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/listeners.h"
#include "engine/scene/world.h"

namespace platform {

// The moment of the game at which an advertisement was asked for.
struct AdPlacement {
    std::string name;
};

struct AdError {
    std::string description;
};

// No request answers before it returns: callbacks arrive in a later input phase.
class AdMediation : public engine::Service {
public:
    // Writes a diagnosis to the log.
    virtual void CheckIntegration() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(std::string_view placement) = 0;

    // Rewarded videos load by themselves.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;

    // The standard size, at the bottom of the screen. It shows as soon as it has loaded.
    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    engine::Listeners onInterstitialReady;
    engine::ListenerList<const AdError&> onInterstitialLoadFailed;
    engine::Listeners onInterstitialOpened;
    engine::Listeners onInterstitialShowSucceeded;
    engine::ListenerList<const AdError&> onInterstitialShowFailed;
    engine::Listeners onInterstitialClicked;
    engine::Listeners onInterstitialClosed;

    engine::ListenerList<bool> onRewardedVideoAvailabilityChanged;
    engine::Listeners onRewardedVideoOpened;
    engine::Listeners onRewardedVideoStarted;
    engine::ListenerList<const AdError&> onRewardedVideoShowFailed;
    engine::ListenerList<const AdPlacement&> onRewardedVideoClicked;
    engine::Listeners onRewardedVideoEnded;
    // Only for a video that was watched to its end, and before it closes.
    engine::ListenerList<const AdPlacement&> onRewardedVideoRewarded;
    engine::Listeners onRewardedVideoClosed;

    engine::Listeners onBannerLoaded;
};

}  // namespace platform
