/*
 * Adds the foundation's types to the type registry that the caller passes in. A type is named as a
 * template argument, so its declaration has to reach the function through the includes; a new type
 * needs both that and a place in one of the Add calls.
 */
#include "game/foundation/animation_sound_helper.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/camera_manager.h"
#include "game/foundation/center_pivot.h"
#include "game/foundation/controller_base.h"
#include "game/foundation/data_asset.h"
#include "game/foundation/development_aids.h"
#include "game/foundation/device_benchmarker.h"
#include "game/foundation/dog_timeline_data.h"
#include "game/foundation/fsm_utils.h"
#include "game/foundation/i18n_manager.h"
#include "game/foundation/math3d.h"
#include "game/foundation/placed_lightmap_data.h"
#include "game/foundation/play_audio_action.h"
#include "game/foundation/progressor.h"
#include "game/foundation/projectile_motion.h"
#include "game/foundation/routine_extensions.h"
#include "game/foundation/settings_manager.h"
#include "game/foundation/simple_time_controller.h"
#include "game/foundation/spline.h"
#include "game/foundation/ui_invert_mask.h"
#include "game/foundation/ui_manager.h"
#include "game/foundation/upgrade_data.h"
#include "game/game_types.h"

namespace game {

void RegisterFoundationTypes(engine::TypeRegistry& types) {
    types.Add<ControllerBase>();
    types.Add<AudioManager, AnimationSoundHelper, PlayAudioAction>();
    types.Add<CameraManager, SimpleTimeController>();
    types.Add<BoolData, SceneObjectData, SceneObjectListData, IntListData>();
    types.Add<IntDictionaryData, IntStringDictionaryData>();
    types.Add<IntLevelIconDictionaryData, IntSpriteDictionaryData, StringEventDictionaryData>();
    types.Add<MarketItemData, MissionData, BonusMissionData, UpgradeableItemData>();
    types.Add<DogTimelineData>();
    types.Add<MarketItemListData, MissionListData, IntMarketItemDictionaryData>();
    // SettingsManager is added, not its base SingletonBehaviour, which is a template; the base's
    // myType field comes in when SettingsManager::Describe calls the base.
    types.Add<SettingsManager, DeviceBenchmarker, RunBenchmark>();
    types.Add<RefreshUserMetaData>();
    types.Add<Math3d, ProjectileMotion, CenterPivot, RoutineExtensionHelper>();
    types.Add<Spline>();
    types.Add<I18NManager, PlacedLightmapData>();
    types.Add<BannerVideoCam, MapGenerator, LevelInfoHelper, SceneTextCollector, SaveRenderTextureToPNG>();
    types.Add<BuildingsHelper, My18NTest, RenameUIMissions, I18n>();
    // No include names UIAnimatable's own header, so its declaration comes in through another one;
    // dropping an include that seems unused can break this line.
    types.Add<UIManager, UIAnimatable, LoadingPanel, UIInvertMasker, UIInvertMasked>();
    // The progressor types belong to the ZTUI namespace and are named with it, unlike the types
    // above.
    types.Add<ZTUI::Progressor, ZTUI::AnimatorProgressorTarget, ZTUI::ImageProgressorTarget>();
    types.Add<ZTUI::TextProgressorTarget>();
}

}  // namespace game
