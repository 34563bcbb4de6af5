// The data asset with one value, and its plain kinds. In content: `SerializedData: ...`.
#pragma once

#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/field_table.h"
#include "engine/content/template.h"
#include "engine/machine/action.h"
#include "engine/ui/sprite.h"
#include "game/foundation/data/serialized_dictionary.h"
#include "game/foundation/market_data.h"
#include "game/foundation/mission_data.h"
#include "game/prelude.h"

namespace game {

template <class T>
class DataAsset : public Asset {
    // A list or a dictionary is not copied: the authored and the run-time value are one collection.
    static constexpr bool kIsCollection = std::ranges::range<T>;

public:
    // The authored value.
    T SerializedData{};

    // The run-time value.
    const T& Data() const { return kIsCollection ? SerializedData : data_; }
    T& Data() requires kIsCollection { return SerializedData; }

    // Lasts until the game ends; nothing is saved.
    void SetData(T Data) {
        if constexpr (!kIsCollection) data_ = Data;
        SerializedData = std::move(Data);
    }

    void OnEnabled() override {
        if constexpr (!kIsCollection) data_ = SerializedData;
    }

    void Describe(FieldTable& table) override { table.Field("SerializedData", SerializedData); }

private:
    T data_{};
};

// How the level bar shows a level.
struct LevelIcon {
    Ref<Sprite> Icon;
    ::engine::Color Color;

    void Describe(FieldTable& table) {
        table.Field("Icon", Icon);
        table.Field("Color", Color);
    }
};

using KeyCodeIntDictionary = SerializedDictionary<int, int>;
using IntLevelIconDictionary = SerializedDictionary<int, LevelIcon>;
using IntSpriteDictionary = SerializedDictionary<int, Ref<Sprite>>;
using IntStringDictionary = SerializedDictionary<int, std::string>;
using IntMarketItemDictionary = SerializedDictionary<int, Ref<MarketItemData>>;
// Only the events of machines/globals.yaml can be named here.
using StringEventDictionary = SerializedDictionary<std::string, MachineEvent>;
template <class T>
using SortableIntDictionary = SerializedDictionary<int, T>;

class BoolData final : public DataAsset<bool> {};
class SceneObjectData final : public DataAsset<Ref<Template>> {};
class SceneObjectListData final : public DataAsset<std::vector<Ref<Template>>> {};
class IntListData final : public DataAsset<std::vector<int>> {};
class IntDictionaryData final : public DataAsset<KeyCodeIntDictionary> {};
class IntLevelIconDictionaryData final : public DataAsset<IntLevelIconDictionary> {};
class IntSpriteDictionaryData final : public DataAsset<IntSpriteDictionary> {};
class IntStringDictionaryData final : public DataAsset<IntStringDictionary> {};
class StringEventDictionaryData final : public DataAsset<StringEventDictionary> {};
class IntMarketItemDictionaryData final : public DataAsset<IntMarketItemDictionary> {};
class MarketItemListData final : public DataAsset<std::vector<Ref<MarketItemData>>> {};

// The levels in the order of play, and what each level pays at its end.
class MissionListData final : public DataAsset<std::vector<Ref<MissionData>>> {
public:
    // Shown level number to coins.
    Ref<IntDictionaryData> LevelCoinTable;

    void Describe(FieldTable& table) override {
        DataAsset::Describe(table);
        table.Field("LevelCoinTable", LevelCoinTable);
    }
};
template <class T>
class SortableIntDictionaryData : public DataAsset<SortableIntDictionary<T>> {};

}  // namespace game
