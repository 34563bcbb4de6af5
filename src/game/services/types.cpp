/*
 * Adds the concrete actions and components of the game's services to the caller's registry, one
 * call for each group of related types, and keeps nothing itself.
 */
#include "game/game_types.h"
#include "game/services/ad_moments.h"
#include "game/services/analytics_actions.h"
#include "game/services/banner_manager.h"
#include "game/services/debug_panel.h"
#include "game/services/initialize_ad_mediation.h"
#include "game/services/internet_connection_checker.h"

namespace game {

void RegisterServicesTypes(TypeRegistry& types) {
    types.Add<InitializeAdMediation>();
    types.Add<ShowIntersititial, UpdateLatestAdTimeOnExit, ShowDeactiveInterstital, ShowIV, CheckEarlyIV>();
    types.Add<ShowRewardedVideo, ShowBanner, HideBanner, BannerManager>();
    types.Add<ButtonSendAppEvent, SendAppEvent, SendProgressionEvent, VantorNotifyLevel, VantorEvent>();
    types.Add<VantorInitializeWait>();
    // InternetConnectionDependentBehaviour is abstract, so it is not added itself; its concrete
    // child here is.
    types.Add<InternetConnectionChecker, InternetDependentObjectActivator, ConnectionCheckState>();
    types.Add<DebugManager, GetDebugField>();
}

}  // namespace game
