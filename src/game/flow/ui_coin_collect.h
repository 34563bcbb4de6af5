// The coin counter of a success screen: pops its big coin, lets a stream of coins fly from the cell to the
// counter's icon, and counts the balance up as they arrive.
#pragma once

#include <optional>

#include "engine/animation/ease.h"
#include "engine/animation/parameter_id.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Rectangle;
class Template;
class TextLabel;
}  // namespace engine

namespace game {

class UICoinCollect final : public Component {
public:
    Ref<Template> Coin;  // one flying coin, with a rectangle
    Ref<Rectangle> CoinPlace;
    Ref<Animator> counterAnimator;  // plays "Play" as each coin arrives
    Ref<TextLabel> coinText;
    Ref<TextLabel> collectedText;  // "+n"
    int coinCount = 10;            // the most coins that fly
    float delay = 0;               // seconds by which each coin's flight is longer than the one before
    Ref<SceneObject> BiggerCoin;
    float firstDuration = 0.4f;  // seconds of the burst out of the cell
    Ease firstEase = Ease::OutQuad;
    float secondDuration = 0.6f;  // seconds of the flight to the icon
    Ease secondEase = Ease::InQuad;

    // Shows `current`, and `collected` (or else the difference) as the amount that is added.
    void Set(int current, int total, std::optional<int> collected = std::nullopt);
    // Starts again from the value shown; the counter reaches the total 3 game seconds after the last coin
    // has set off.
    void PlayAnimation(float playDelay);

    float Current() const { return current; }

    void Describe(FieldTable& table) override;
    void OnLoaded() override;

private:
    void OnDisabled() override;

    Routine Animate(float playDelay);
    void LaunchCoin(int i, int loopCount);
    void UpdateValue(SceneObject& go, int loopCount);

    float current = 0;
    int difference = 0;
    int total = 0;
    float vibrationTimer = 0;  // game time of the last pulse
    RoutineHandle routine;
};

}  // namespace game
