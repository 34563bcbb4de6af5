/*
 * Keeps a market item's unlock flags in step with the save file and hands out the clips that a dog
 * shows off with. OnEnabled reads the flags and the id under keys formed from the item's name, so
 * a renamed asset no longer finds what was saved for it. The two unlock methods change the flags
 * in memory and save them in the same call. Clip dictionaries are filled on the first request, and
 * the motion type chooses which of the two sets answers.
 */
#include "game/foundation/market_data.h"

#include "engine/render/model_sprite.h"
#include "game/foundation/save_keys.h"

namespace game {

const AnimationDictionary& DogTimelineAnimationSet::Animations(std::string_view name,
                                                               const Ref<AnimationClip>& own) {
    // Filled once per set: clips assigned to the fields later, or another name passed in, no
    // longer change the result.
    if (!animationDic) {
        AnimationDictionary& clips = animationDic.emplace();
        clips.Set("Jumping", Jumping);
        clips.Set("Diging", Diging);
        clips.Set("Walking", Walking);
        clips.Set("Start Go To Sleep", StartGoToSleep);
        clips.Set(std::string(name), own);
    }
    return *animationDic;
}

void DogTimelineAnimationSet::Describe(FieldTable& table) {
    table.Field("Jumping", Jumping);
    table.Field("Diging", Diging);
    table.Field("Walking", Walking);
    table.Field("StartGoToSleep", StartGoToSleep);
}

void DalmatianTimelineAnimations::Describe(FieldTable& table) {
    DogTimelineAnimationSet::Describe(table);
    table.Field("Eating", Eating);
}

void DancingTimelineAnimations::Describe(FieldTable& table) {
    DogTimelineAnimationSet::Describe(table);
    table.Field("Dancing", Dancing);
}

bool DogTimelineS::IsDalmatian() const {
    // The motion type alone is not enough: a Dalmatian with HasTimelineAnimation off answers false
    // here and in IsDancing.
    return MotionType == game::MotionType::Dalmatian && HasTimelineAnimation;
}

bool DogTimelineS::IsDancing() const {
    return MotionType == game::MotionType::Dancing && HasTimelineAnimation;
}

const AnimationDictionary& DogTimelineS::GetAnimations() {
    // HasTimelineAnimation plays no part here, so a dictionary comes back even when it is off.
    return MotionType == game::MotionType::Dalmatian ? DalmatianAnimations.GetAnimations()
                                                     : DancingAnimations.GetAnimations();
}

void DogTimelineS::Describe(FieldTable& table) {
    table.Field("HasTimelineAnimation", HasTimelineAnimation);
    table.Field("MotionType", MotionType);
    table.Field("DalmatianAnimations", DalmatianAnimations);
    table.Field("DancingAnimations", DancingAnimations);
}

void MarketItemData::OnEnabled() {
    if (!icon && sceneObject) {
        // The item owns the generated sprite through modelIcon_, which must stay alive while icon
        // refers to it.
        modelIcon_ = std::make_unique<ModelSprite>(sceneObject);
        icon = *modelIcon_;
    }
    isUnlocked_ = SaveFile().Load(SaveKeys::IsUnlocked(Name()));
    if (needsRV) completelyUnlocked_ = SaveFile().Load(SaveKeys::RV(Name()));
    id = Use<platform::Storage>().NamedFile(SaveKeys::kItemIdFile).Load(SaveKeys::ID(Name()));
}

void MarketItemData::Unlock() {
    isUnlocked_ = true;
    SaveFile().Save(SaveKeys::IsUnlocked(Name()), true);
}

void MarketItemData::UnlockWithRV() {
    // OnEnabled loads the two flags under separate keys, so both must be set and saved.
    isUnlocked_ = true;
    completelyUnlocked_ = true;
    SaveFile().Save(SaveKeys::RV(Name()), true);
    SaveFile().Save(SaveKeys::IsUnlocked(Name()), true);
}

void MarketItemData::Describe(FieldTable& table) {
    table.Field("sceneObject", sceneObject);
    table.Field("icon", icon);
    table.State("id", id);
    table.Field("FirstLetter", FirstLetter);
    table.Field("marketName", marketName);
    table.Field("needsRV", needsRV);
    table.Field("coinPurchasable", coinPurchasable);
    table.Field("price", price);
    table.State("isUnlocked", isUnlocked_);
    table.State("CompletelyUnlocked", completelyUnlocked_);
    table.Field("Type", Type);
    table.Field("DogTimelineAnimations", DogTimelineAnimations);
}

}  // namespace game
