/*
 * Enters the classes of the flow headers in the type registry, through one function that names
 * them as template arguments. Including a header registers nothing: a new action or component must
 * also be named in one of the Add calls. The calls are split into groups for reading, and one call
 * may mix actions with components.
 */
#include "game/flow/bonus_level_flow.h"
#include "game/flow/check_game_state.h"
#include "game/flow/dogcare/dog_care_upgrades.h"
#include "game/flow/dogcare/toys.h"
#include "game/flow/dogcare/ui_upgradable.h"
#include "game/flow/dogcare/yard_dogs.h"
#include "game/flow/dogcare/yard_fetch.h"
#include "game/flow/feature_popups.h"
#include "game/flow/gift_boxes.h"
#include "game/flow/i18n_text.h"
#include "game/flow/level_end.h"
#include "game/flow/level_selection.h"
#include "game/flow/level_set_up.h"
#include "game/flow/load_level_scene.h"
#include "game/flow/market/int_item_dictionary.h"
#include "game/flow/market/market_actions.h"
#include "game/flow/market/ui_item.h"
#include "game/flow/market/ui_page_view.h"
#include "game/flow/missions.h"
#include "game/flow/move_particles.h"
#include "game/flow/play_timeline.h"
#include "game/flow/revive.h"
#include "game/flow/set_level_text.h"
#include "game/flow/single_level_bar.h"
#include "game/flow/ui_coin_collect.h"
#include "game/flow/unlock_vfx.h"
#include "game/flow/unlocks.h"
#include "game/game_types.h"

namespace game {

void RegisterFlowTypes(TypeRegistry& types) {
    types.Add<SetLevelSceneIndex, LoadLevelScene, BackToNormalLevel, LoadShaderVariant, InjectUICamera>();
    // CheckRevivable stands here, apart from the other two actions of its header, which have a
    // call of their own further down.
    types.Add<SetLevelText, SetWaypoint, CheckGameState, CheckRevivable, SetLastWaypointIndex>();
    types.Add<CheckPlayerHelp, Tutorial, SetView, ActivateCamera, CameraUpdateTimer>();
    types.Add<ActivateEnvironmentSound, SendEventToArray, SetLevelProgressBar, MovePlayerToExit>();
    types.Add<PlayTimeline>();
    types.Add<CollectCoins, LevelSuccessView, CollectTripleCoin, FailView>();
    types.Add<RevivePlayer, ReviveAIs>();
    types.Add<CheckBonusLevel, LoadBonusLevelScene, BonusLevelCollectCoins>();
    types.Add<BonusLevelSuccessViewController>();
    // MoveParticles, SingleLevelBar and UICoinCollect are components rather than actions; they go
    // through the same Add.
    types.Add<UICoinCollect, MoveParticles, SingleLevelBar, I18NText>();
    // UIMission is the cell component that the mission actions look for among the children of
    // their parent object, so it is registered along with them.
    types.Add<UIMission, InitializeMissions, SetMissionInfo, SetMissionLabel, GameplayView>();
    // UnlockVFX holds a list of UIShaderAnimation, which describes its own fields but is not named
    // in these calls.
    types.Add<UnlockVisual, UnlockRVVisual, UnlockRVVisualSpecialCase, SetIngameUpcomingDog, UnlockVFX>();
    types.Add<UIUpgradable, InitializeDogCareCenter, MoveCharacterToUpgrade, CheckUpgradableAffordable>();
    types.Add<UpgradeDogCenter, FCons, CheckDogCareUpgradables, ControlDogCareCamera>();
    types.Add<DogCareCenterDogPlace, SetDogs>();
    types.Add<InitializeToys, SetToyIcon, ThrowToy, CatchToy, GiveToy, SetYardDogGait>();
    types.Add<SetGiftBoxes, CheckGift, UnboxGift>();
    types.Add<CheckDogCareUnlock, CheckMissionUnlock, CheckToysUnlock, RateUsPanel>();
    types.Add<IntUIItemDictionaryData>();
    types.Add<UIItem, UIPageView, InitializeDogItems, InitializeMarket, SetPreview, SelectItem>();
    types.Add<CheckIfRVWatched, CheckAffordable, UnlockItem, PreviewLastPlayedCharacter, RefreshUIItems>();
}

}  // namespace game
