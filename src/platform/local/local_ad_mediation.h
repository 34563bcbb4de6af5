// The stand-in for the advertisement mediation. It raises every callback that a real one would, on the
// world's clock, and the `ads` setting decides how each request ends. What it shows are the templates
// `ad-card` and `ad-banner`, where the world has content.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/ad_mediation.h"

namespace platform {

class LocalAdMediation final : public AdMediation {
public:
    void CheckIntegration() override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial(std::string_view placement) override;

    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(std::string_view placement) override;

    void LoadBanner() override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    void Run(engine::Phase phase) override;

    // What the player can do with the advertisement on the screen.
    void Click();
    void Close();

private:
    struct Showing {
        bool isRewarded;
        AdPlacement placement;
        double endsAt;    // real seconds
        double closesAt;  // earlier, if it is abandoned
    };

    // Runs `answer` in the next input phase.
    void Soon(std::function<void()> answer) { answers_.push_back(std::move(answer)); }
    std::optional<AdError> WhyNotShown(bool isLoaded) const;
    void Open(bool isRewarded, AdPlacement placement);
    void ShowCard(bool isRewarded);
    void ShowCountdown();
    void Finish();
    void SetBannerShown(bool shown);

    std::vector<std::function<void()>> answers_;
    std::optional<Showing> showing_;
    bool hasInterstitial_ = false;
    bool announcedVideo_ = false;
    bool hasBanner_ = false;
    engine::Ref<engine::SceneObject> card_;
    engine::Ref<engine::SceneObject> banner_;
};

}  // namespace platform
