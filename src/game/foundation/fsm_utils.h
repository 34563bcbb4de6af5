// The bridge between code and the authored state machines, and the snapshot of the player's progress that
// goes with every analytics event.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>

#include "engine/machine/action.h"
#include "game/prelude.h"
#include "platform/analytics.h"

namespace game {

using AnalyticsParam = std::pair<std::string, platform::EventValue>;

// The progress as it stood when the snapshot was made. Nothing changes it afterwards.
struct UserMetaData {
    // The level number that the player sees.
    int CurrentLevel = 0;
    // The level's place in the mission list, from 1.
    int SceneIndex = 0;

    // "level", "scene_index" and "iv_cooldown", each made when the walk reaches it: the cooldown is the
    // interstitial interval of that moment, not of the snapshot's.
    auto EnumerateAnalyticsParams() const {
        return std::views::iota(0, kParamCount) |
               std::views::transform([this](int index) { return ParamAt(index); });
    }
    std::map<std::string, platform::EventValue> GetAnalyticsParamsAsDict() const;

private:
    static constexpr int kParamCount = 3;

    AnalyticsParam ParamAt(int index) const;
};

class FSMUtils {
public:
    // The snapshot of the last refresh, made now if there has been none.
    static std::shared_ptr<const game::UserMetaData> GetUserMetaData();
    // Reads "LevelLabel" and "LevelSceneIndex" anew. Whoever holds the old snapshot keeps its values.
    static void RefreshUserMetaData();

    // To every running machine.
    static void SendGlobalEvent(std::string_view eventName);
    // Empty when there is no global variable of that name, or when it is not of that kind.
    template <class T>
    static std::optional<Variable<T>> GetGlobalVariable(std::string_view variableName) {
        return Variable<T>::Find(GlobalVariables(), variableName);
    }

private:
    // Empty until the first snapshot.
    static inline WorldLocal<std::shared_ptr<const game::UserMetaData>> UserMetaData{nullptr};
};

// Renews the progress snapshot at the points of a machine where the progress has changed.
class RefreshUserMetaData final : public Action {
public:
    void Describe(FieldTable& table) override;

private:
    void OnWake() override;
    void OnEnter() override;

    // Also when the machine is loaded.
    bool SetOnAwake = false;
};

}  // namespace game
