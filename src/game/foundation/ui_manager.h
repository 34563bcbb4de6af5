// Knows the screen's views by kind, and shows one of them at a time.
#pragma once

#include <utility>
#include <vector>

#include "game/foundation/singleton_behaviour.h"
#include "game/foundation/ui_animatable.h"

namespace game {

enum class View {
    Game,
    Menu,
    Fail,
    Success,
    CharacterMarket,
    DogMarket,
    Debug,
    DogCare,
    Mission,
    Loading,
    BonusLevelMenu,
    BonusLevelGameplay
};

inline EnumNames NamesOf(View) {
    return {"Game",  "Menu",    "Fail",    "Success", "CharacterMarket", "DogMarket",
            "Debug", "DogCare", "Mission", "Loading", "BonusLevelMenu",  "BonusLevelGameplay"};
}

class UIManager final : public SingletonBehaviour<UIManager> {
public:
    // Shows that view and hides each of the others with its animations.
    void ActivateView(View view);
    // Empty for a kind that has no view.
    Ref<UIAnimatable> GetView(View view) const;

    void Describe(FieldTable& table) override;

private:
    void Initialize() override;

    Ref<UIAnimatable> GameView;
    Ref<UIAnimatable> FailView;
    Ref<UIAnimatable> MenuView;
    Ref<UIAnimatable> LevelSuccessView;
    Ref<UIAnimatable> CharacterMarketView;
    Ref<UIAnimatable> DogMarketView;
    Ref<UIAnimatable> DebugView;
    Ref<UIAnimatable> DogCareView;
    Ref<UIAnimatable> MissionView;
    Ref<UIAnimatable> LoadingView;
    Ref<UIAnimatable> BonusLevelMenuView;
    Ref<UIAnimatable> BonusLevelGameplayView;

    // In the order in which they were registered, which is the order in which they are shown and hidden.
    std::vector<std::pair<View, Ref<UIAnimatable>>> views;
};

// Marks the loading view, and tells the scene loader whether its animation has played to the end. Its
// animation calls the two operations.
class LoadingPanel final : public Component {
public:
    bool IsFinished = false;

    void OnStarted() { IsFinished = false; }
    void OnFinished() { IsFinished = true; }

    void Describe(FieldTable& table) override;

private:
    void OnDisabled() override { IsFinished = true; }
};

}  // namespace game
