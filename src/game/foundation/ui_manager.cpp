/*
 * Collects the view references that content fills in into one list of kind and view, which both
 * ActivateView and GetView then walk. Initialize builds that list, so until it has run no view can
 * be activated or found. LoadingPanel stands apart from this and only publishes its flag and
 * operations.
 */
#include "game/foundation/ui_manager.h"

namespace game {
namespace {

constexpr int kFrameRate = 60;  // frames per second

}  // namespace

void UIManager::Initialize() {
    SingletonBehaviour::Initialize();
    // The references are copied here, so a field that changes later does not reach the list. A new
    // view needs its enumerator, its name in NamesOf, its field, a line here and one in Describe.
    views = {
        {View::Game, GameView},
        {View::Fail, FailView},
        {View::Menu, MenuView},
        {View::Success, LevelSuccessView},
        {View::CharacterMarket, CharacterMarketView},
        {View::DogMarket, DogMarketView},
        {View::Debug, DebugView},
        {View::DogCare, DogCareView},
        {View::Mission, MissionView},
        {View::Loading, LoadingView},
        {View::BonusLevelGameplay, BonusLevelGameplayView},
        {View::BonusLevelMenu, BonusLevelMenuView},
    };
    Time().SetTargetFrameRate(kFrameRate);
}

void UIManager::ActivateView(View view) {
    Log("Activated view : ", view);
    // With Menu, the views Game and Fail are told to hide first, then Menu is shown, then the
    // other nine are told to hide.
    for (const auto& [kind, animatable] : views) {
        if (kind == view) {
            animatable->Show();
        } else {
            // Not instant, so a leaving view can still be seen while the new one comes in.
            animatable->Hide(false);
        }
    }
}

Ref<UIAnimatable> UIManager::GetView(View view) const {
    const auto found = std::ranges::find(views, view, &std::pair<View, Ref<UIAnimatable>>::first);
    return found == views.end() ? nullptr : found->second;
}

void UIManager::Describe(FieldTable& table) {
    SingletonBehaviour::Describe(table);
    table.Required("GameView", GameView);
    table.Required("FailView", FailView);
    table.Required("MenuView", MenuView);
    table.Required("LevelSuccessView", LevelSuccessView);
    table.Required("CharacterMarketView", CharacterMarketView);
    table.Required("DogMarketView", DogMarketView);
    table.Required("DebugView", DebugView);
    table.Required("DogCareView", DogCareView);
    table.Required("MissionView", MissionView);
    table.Required("LoadingView", LoadingView);
    table.Required("BonusLevelMenuView", BonusLevelMenuView);
    table.Required("BonusLevelGameplayView", BonusLevelGameplayView);
    table.Operation("ActivateView", this, &UIManager::ActivateView);
}

void LoadingPanel::Describe(FieldTable& table) {
    Component::Describe(table);
    table.State("IsFinished", IsFinished);
    table.Operation("OnStarted", this, &LoadingPanel::OnStarted);
    table.Operation("OnFinished", this, &LoadingPanel::OnFinished);
}

}  // namespace game
