#include "game/flow/ui_coin_collect.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/content/field_table.h"
#include "engine/content/template.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text_label.h"
#include "game/foundation/ui_animations.h"
#include "game/foundation/vibration_controller.h"

namespace game {
namespace {

constexpr ParameterId kPlay = "Play";

// The big coin's pop: a factor on its size, and the seconds to grow and to shrink back.
constexpr float kPopScale = 1.5f;
constexpr float kPopSeconds = 0.2f;
constexpr float kShrinkBackSeconds = 0.25f;
// How far a coin bursts out of the cell before it flies to the icon, in canvas units: whole numbers from the
// least up to, but not including, the limit.
constexpr int kBurstLeastX = -200, kBurstLimitX = 200;
constexpr int kBurstLeastY = -100, kBurstLimitY = 200;
constexpr float kStaggerShare = 0.5f;         // of `delay`, per coin
constexpr float kSettleAfterSeconds = 3;      // game seconds from the last launch to the exact total
constexpr double kVibrationGapSeconds = 0.1;  // game seconds; coins that arrive closer pulse once

Tween TweenScreenPosition(Rectangle& rectangle, Vec2 to, float seconds) {
    return TweenValue(
        rectangle, [&rectangle] { return rectangle.ScreenPosition(); },
        [&rectangle](Vec2 pixels) { rectangle.SetScreenPosition(pixels); }, to, seconds);
}

}  // namespace

void UICoinCollect::Set(int current, int total, std::optional<int> collected) {
    difference = total - current;
    this->current = static_cast<float>(current);
    this->total = total;
    coinText->text = Text(current);
    collectedText->text = Text('+', collected.value_or(difference));
}

void UICoinCollect::PlayAnimation(float playDelay) {
    Log("current : ", current, " total : ", total);
    coinText->text = Text(current);
    routine.Stop();
    routine = StartRoutine(Animate(playDelay));
}

void UICoinCollect::OnDisabled() {
    routine.Stop();
}

Routine UICoinCollect::Animate(float playDelay) {
    BiggerCoin->SetLocalScale(kOne);
    co_await Seconds(playDelay);

    TweenScale(*BiggerCoin, kOne * kPopScale, kPopSeconds)
        .Then(TweenScale(*BiggerCoin, kOne, kShrinkBackSeconds));

    // At most `coinCount` coins, and one a coin when fewer are added.
    const int loopCount = difference / coinCount > 0 ? coinCount : difference;
    for (int i = 0; i < loopCount; ++i) {
        LaunchCoin(i, loopCount);
        co_await NextFrame();
    }

    co_await Seconds(kSettleAfterSeconds);
    current = static_cast<float>(total);
    coinText->text = Text(total);
}

void UICoinCollect::LaunchCoin(int i, int loopCount) {
    SceneObject& coin = Coin->Instantiate(Object().Position(), {}, Object());
    Rectangle& rectangle = *coin.Get<Rectangle>();
    const Vec2 burst{static_cast<float>(Random().Int(kBurstLeastX, kBurstLimitX)),
                     static_cast<float>(Random().Int(kBurstLeastY, kBurstLimitY))};
    const float stagger = delay * static_cast<float>(i) * kStaggerShare;

    // On the canvas a place in the world is a pixel: the icon's anchors count too.
    TweenAnchoredPosition(rectangle, rectangle.AnchoredPosition() + burst, firstDuration + stagger)
        .WithEase(firstEase)
        .Then(TweenScreenPosition(rectangle, CoinPlace->ScreenPosition(), secondDuration + stagger)
                  .WithEase(secondEase))
        .OnDone([self = Ref<UICoinCollect>(this), coin = Ref<SceneObject>(coin), loopCount] {
            if (self && coin) self->UpdateValue(*coin, loopCount);
        });
}

void UICoinCollect::UpdateValue(SceneObject& go, int loopCount) {
    go.Destroy();
    counterAnimator->SetTrigger(kPlay);
    current = std::min(current + static_cast<float>(difference) / static_cast<float>(loopCount),
                       static_cast<float>(total));
    coinText->text = Text(RoundToInt(current));
    if (Time().Now() - vibrationTimer > kVibrationGapSeconds) {
        VibrationController::Vibrate(VibrationType::ImpactLight);
        vibrationTimer = static_cast<float>(Time().Now());
    }
}

void UICoinCollect::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Required("Coin", Coin);
    table.Required("CoinPlace", CoinPlace);
    table.Required("counterAnimator", counterAnimator);
    table.Required("coinText", coinText);
    table.Required("collectedText", collectedText);
    table.Field("coinCount", coinCount);
    table.Field("delay", delay);
    table.Required("BiggerCoin", BiggerCoin);
    table.Field("firstDuration", firstDuration);
    table.Field("firstEase", firstEase);
    table.Field("secondDuration", secondDuration);
    table.Field("secondEase", secondEase);
    table.State("current", current);
    table.State("difference", difference);
    table.State("total", total);
    table.State("vibrationTimer", vibrationTimer);
}

void UICoinCollect::OnLoaded() {
    // It shares the added amount out among them.
    if (coinCount < 1) throw ContentError("expected a coinCount of at least 1");
}

}  // namespace game
