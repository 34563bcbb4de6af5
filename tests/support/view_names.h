// The views that a UIManager must be given, in the order of its fields. Tests name each view's object after
// its field.
#pragma once

namespace game {

inline constexpr const char* kViewNames[] = {"GameView",
                                             "FailView",
                                             "MenuView",
                                             "LevelSuccessView",
                                             "CharacterMarketView",
                                             "DogMarketView",
                                             "DebugView",
                                             "DogCareView",
                                             "MissionView",
                                             "LoadingView",
                                             "BonusLevelMenuView",
                                             "BonusLevelGameplayView"};

}  // namespace game
