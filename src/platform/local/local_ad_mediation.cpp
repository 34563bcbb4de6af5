/*
 * Requests only note themselves and queue an answer; Run, in the input phase, plays the queued
 * answers, closes an advertisement whose time is up, refreshes the countdown and announces a
 * change in video availability. An interstitial and a rewarded video share one slot, showing_, so
 * one blocks the other, while the banner has its own state. The supply setting is read afresh at
 * each decision, so a request is judged by the setting at the time of its answer.
 */
#include "platform/local/local_ad_mediation.h"

#include <cmath>

#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "platform/publisher.h"
#include "platform/settings.h"

namespace platform {
namespace {

using namespace engine;

constexpr double kInterstitialLength = 3;   // seconds
constexpr double kRewardedVideoLength = 5;  // seconds

constexpr const char* kNothingToShow = "no advertisement to show";

AdSupply Supply() {
    return Use<Settings>().ads;
}

void Note(std::string_view what, std::string_view detail = {}) {
    Record(EntryKind::Ad, what, detail);
}

void Raise(std::string_view what, Listeners& callback) {
    // Noted before the listeners run, so whatever they record comes after its cause in the
    // journal.
    Note(what);
    callback.Invoke();
}

void Raise(std::string_view what, ListenerList<const AdError&>& callback, const AdError& error) {
    Note(what, error.description);
    callback.Invoke(error);
}

void Raise(std::string_view what, ListenerList<const AdPlacement&>& callback, const AdPlacement& placement) {
    Note(what, placement.name);
    callback.Invoke(placement);
}

// A copy of the template, kept across scene loads; nothing where the world has no content.
Ref<SceneObject> ShowTemplate(std::string_view name) {
    // The null result is expected: FindIn, Remove and the banner code all accept it, so the
    // callbacks still come without anything on the screen.
    if (!World::Current().Find<Content>()) return {};
    SceneObject& shown = Use<Content>().Load<Template>(name).Instantiate({});
    shown.KeepAcrossScenes();
    return shown;
}

template <class T>
Ref<T> FindIn(const Ref<SceneObject>& shown, std::string_view path) {
    const Ref<SceneObject> found = shown ? shown->FindBelow(path) : nullptr;
    return found ? found->Get<T>() : nullptr;
}

void Remove(Ref<SceneObject>& shown) {
    if (shown) shown->Destroy();
    shown = nullptr;
}

}  // namespace

void LocalAdMediation::CheckIntegration() {
    Log("Advertisements come from the local stand-in, which is set to ", Supply());
}

void LocalAdMediation::LoadInterstitial() {
    Note("load interstitial");
    Soon([this] {
        hasInterstitial_ = Supply() != AdSupply::Empty;
        if (hasInterstitial_) return Raise("interstitial ready", onInterstitialReady);
        Raise("interstitial load failed", onInterstitialLoadFailed, {kNothingToShow});
    });
}

bool LocalAdMediation::IsInterstitialReady() const {
    // A change of the supply to Empty withdraws even an interstitial that has already loaded.
    return hasInterstitial_ && Supply() != AdSupply::Empty;
}

void LocalAdMediation::ShowInterstitial(std::string_view placement) {
    Note("show interstitial", placement);
    // The placement is copied because the view may no longer be valid when the answer runs.
    Soon([this, placement = AdPlacement{std::string(placement)}] {
        // Judged before the flag is cleared on the next line, or every show would fail. The loaded
        // interstitial is spent even when showing fails, so another load must come before the next
        // attempt.
        const std::optional<AdError> error = WhyNotShown(IsInterstitialReady());
        hasInterstitial_ = false;
        if (error) return Raise("interstitial show failed", onInterstitialShowFailed, *error);
        Open(false, placement);
        Raise("interstitial opened", onInterstitialOpened);
        Raise("interstitial show succeeded", onInterstitialShowSucceeded);
    });
}

bool LocalAdMediation::IsRewardedVideoAvailable() const {
    // A video on the screen makes videos unavailable until it closes; an interstitial does not.
    return Use<Publisher>().IsReady() && Supply() != AdSupply::Empty && !(showing_ && showing_->isRewarded);
}

void LocalAdMediation::ShowRewardedVideo(std::string_view placement) {
    Note("show video", placement);
    Soon([this, placement = AdPlacement{std::string(placement)}] {
        if (const std::optional<AdError> error = WhyNotShown(IsRewardedVideoAvailable())) {
            return Raise("video show failed", onRewardedVideoShowFailed, *error);
        }
        Open(true, placement);
        Raise("video opened", onRewardedVideoOpened);
        Raise("video started", onRewardedVideoStarted);
    });
}

std::optional<AdError> LocalAdMediation::WhyNotShown(bool isLoaded) const {
    // Tested first so that a second video request during a video names the real obstacle: isLoaded
    // is false then too, and would give the other error.
    if (showing_) return AdError{"another advertisement is showing"};
    if (!isLoaded) return AdError{kNothingToShow};
    if (Supply() == AdSupply::Fail) return AdError{"the advertisement cannot be played"};
    return std::nullopt;
}

void LocalAdMediation::Open(bool isRewarded, AdPlacement placement) {
    const double now = Time().RealNow();
    const double length = isRewarded ? kRewardedVideoLength : kInterstitialLength;
    // An abandoned video opened at 10 s has endsAt 15 and closesAt 12.5; one watched through has
    // 15 for both. Finish compares the two to decide on the reward.
    const double watched = Supply() == AdSupply::Abandon ? length / 2 : length;
    showing_ = {isRewarded, std::move(placement), now + length, now + watched};
    ShowCard(isRewarded);
}

void LocalAdMediation::ShowCard(bool isRewarded) {
    card_ = ShowTemplate("ad-card");
    if (const Ref<TextLabel> kind = FindIn<TextLabel>(card_, "Kind")) {
        kind->SetText(isRewarded ? "Rewarded video" : "Advertisement");
    }
    if (const Ref<Button> card = FindIn<Button>(card_, "Card"))
        card->onClick.Add(this, &LocalAdMediation::Click);
    if (const Ref<Button> close = FindIn<Button>(card_, "Close"))
        close->onClick.Add(this, &LocalAdMediation::Close);
    ShowCountdown();
}

// The whole seconds left of the advertisement's length, whether or not it will be watched to its end.
void LocalAdMediation::ShowCountdown() {
    const Ref<TextLabel> countdown = FindIn<TextLabel>(card_, "Countdown");
    if (!countdown || !showing_) return;
    // Rounded up, so 4.2 s left reads 5, and 0 does not appear while any time remains.
    countdown->SetText(Text(static_cast<int>(std::ceil(showing_->endsAt - Time().RealNow()))));
}

void LocalAdMediation::Click() {
    Soon([this] {
        // The answer runs in a later phase, so a click with nothing on the screen by then is
        // dropped.
        if (!showing_) return;
        if (!showing_->isRewarded) return Raise("interstitial clicked", onInterstitialClicked);
        Raise("video clicked", onRewardedVideoClicked, showing_->placement);
    });
}

void LocalAdMediation::Close() {
    // Only brings the end forward, and leaves the closing itself to Run. For a video ending at 15
    // s, a press at 13 s forfeits the reward; a press at 15.1 s, before Run has noticed the end,
    // keeps closesAt at 15 and the reward with it.
    if (showing_) showing_->closesAt = std::min(showing_->closesAt, Time().RealNow());
}

void LocalAdMediation::Finish() {
    // The slot is emptied before any listener is called, so that they find no advertisement
    // showing. The local copy keeps the placement alive for the reward callback. showing_ must be
    // set on entry, which Run checks.
    const Showing shown = *std::exchange(showing_, std::nullopt);
    Remove(card_);
    if (!shown.isRewarded) return Raise("interstitial closed", onInterstitialClosed);
    // Exact comparison is sound here, as both times come from the same sum unless the
    // advertisement was cut short.
    if (shown.closesAt >= shown.endsAt) {
        Raise("video ended", onRewardedVideoEnded);
        Raise("video rewarded", onRewardedVideoRewarded, shown.placement);
    }
    Raise("video closed", onRewardedVideoClosed);
}

void LocalAdMediation::LoadBanner() {
    Note("load banner");
    Soon([this] {
        // A failed banner load is only noted; the interface has no callback for it.
        if (Supply() == AdSupply::Empty) return Note("banner load failed", kNothingToShow);
        hasBanner_ = true;
        // A repeated load reuses the banner object that is already there.
        if (!banner_) banner_ = ShowTemplate("ad-banner");
        SetBannerShown(true);
        Raise("banner loaded", onBannerLoaded);
    });
}

void LocalAdMediation::DisplayBanner() {
    SetBannerShown(true);
}

void LocalAdMediation::HideBanner() {
    SetBannerShown(false);
}

void LocalAdMediation::DestroyBanner() {
    // The exchange makes a second call leave no further note.
    if (std::exchange(hasBanner_, false)) Note("banner destroyed");
    Remove(banner_);
}

void LocalAdMediation::SetBannerShown(bool shown) {
    // Until a load has succeeded, showing and hiding do nothing and leave no note.
    if (!hasBanner_) return;
    Note(shown ? "banner shown" : "banner hidden");
    if (banner_) banner_->SetActive(shown);
}

void LocalAdMediation::Run(Phase phase) {
    if (phase != Phase::Input) return;
    // The queue is taken out before it is played, so a request made by a listener joins a new
    // queue and is answered in the next input phase, and the loop never walks a vector that is
    // growing.
    for (const auto& answer : std::exchange(answers_, {})) answer();
    if (showing_ && Time().RealNow() >= showing_->closesAt) Finish();
    ShowCountdown();

    // Comes last so that a video opened or closed above is announced in the same phase. The first
    // announcement waits until videos become available, as announcedVideo_ starts out false.
    if (const bool available = IsRewardedVideoAvailable(); available != announcedVideo_) {
        announcedVideo_ = available;
        Note("video available", Text(available));
        onRewardedVideoAvailabilityChanged.Invoke(available);
    }
}

}  // namespace platform
