// A dog, outfit or toy of the market: what content says of it, and whether the player has unlocked it. The
// unlock state lives in the save file under keys formed from the asset's name.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/content/asset.h"
#include "engine/content/template.h"
#include "engine/ui/sprite.h"
#include "game/foundation/data/serialized_dictionary.h"
#include "game/prelude.h"

namespace game {

enum class ItemType { Dog, Outfit, Toy };

inline EnumNames NamesOf(ItemType) {
    return {"Dog", "Outfit", "Toy"};
}

// How a dog shows off.
enum class MotionType { SheepDog, Dalmatian, Dancing };

inline EnumNames NamesOf(MotionType) {
    return {"SheepDog", "Dalmatian", "Dancing"};
}

// Clip name to clip, in the order in which the names were added.
using AnimationDictionary = SerializedDictionary<std::string, Ref<AnimationClip>>;

// A dog's five show-off clips: four that every kind has, and one of its own. The dictionary of them is made
// on the first request and kept for the run.
class DogTimelineAnimationSet {
public:
    virtual ~DogTimelineAnimationSet() = default;

    virtual const AnimationDictionary& GetAnimations() = 0;

    Ref<AnimationClip> Jumping;
    Ref<AnimationClip> Diging;
    Ref<AnimationClip> Walking;
    Ref<AnimationClip> StartGoToSleep;

protected:
    // The dictionary, with the four shared clips and then the kind's own under `name`.
    const AnimationDictionary& Animations(std::string_view name, const Ref<AnimationClip>& own);
    void Describe(FieldTable& table);

    std::optional<AnimationDictionary> animationDic;
};

class DalmatianTimelineAnimations final : public DogTimelineAnimationSet {
public:
    const AnimationDictionary& GetAnimations() override { return Animations("Eating", Eating); }
    void Describe(FieldTable& table);

    Ref<AnimationClip> Eating;
};

class DancingTimelineAnimations final : public DogTimelineAnimationSet {
public:
    const AnimationDictionary& GetAnimations() override { return Animations("Dance", Dancing); }
    void Describe(FieldTable& table);

    Ref<AnimationClip> Dancing;
};

struct DogTimelineS {
    bool HasTimelineAnimation = false;
    game::MotionType MotionType = game::MotionType::SheepDog;
    DalmatianTimelineAnimations DalmatianAnimations;
    DancingTimelineAnimations DancingAnimations;

    bool IsDalmatian() const;
    bool IsDancing() const;
    // Any kind but the dalmatian gets the dancing clips.
    const AnimationDictionary& GetAnimations();

    void Describe(FieldTable& table);
};

class MarketItemData final : public Asset {
public:
    // The model to place: the dog, the outfit or the toy.
    Ref<Template> SceneObject() const { return sceneObject; }
    // Without a picture of its own, an item shows a picture of its model.
    Ref<Sprite> Icon() const { return icon; }
    // From the file of identifiers; 0 when it has none for this item.
    int ID() const { return id; }
    const std::string& MarketName() const { return marketName; }
    bool NeedsRV() const { return needsRV; }
    bool CoinPurchasable() const { return coinPurchasable; }
    int Price() const { return price; }
    bool isUnlocked() const { return isUnlocked_; }
    // The video lock is lifted. For an item that needs no video this holds only in the run that lifted it.
    bool CompletelyUnlocked() const { return completelyUnlocked_; }

    // Each saves at once.
    void Unlock();
    void UnlockWithRV();

    void OnEnabled() override;
    void Describe(FieldTable& table) override;

    std::string FirstLetter = "D";
    ItemType Type = ItemType::Dog;
    DogTimelineS DogTimelineAnimations;

private:
    Ref<Template> sceneObject;
    Ref<Sprite> icon;
    std::unique_ptr<Sprite> modelIcon_;
    int id = 0;
    std::string marketName;
    bool needsRV = false;
    bool coinPurchasable = false;
    int price = 0;  // coins
    bool isUnlocked_ = false;
    bool completelyUnlocked_ = false;
};

}  // namespace game
