/*
 * Makes, keeps and hands out the progress snapshot, and turns it into analytics parameters. The
 * snapshot is made on first use and then stays as it is until a refresh, which a machine can ask
 * for through the action at the end.
 */
#include "game/foundation/fsm_utils.h"

#include "engine/content/field_table.h"
#include "engine/machine/state_machine.h"
#include "game/foundation/static_context.h"

namespace game {

// The default stands for index 2. A further parameter needs its own case and a larger kParamCount,
// or "iv_cooldown" comes twice.
AnalyticsParam UserMetaData::ParamAt(int index) const {
    switch (index) {
        case 0:
            return {"level", CurrentLevel};
        case 1:
            return {"scene_index", SceneIndex};
        default:
            return {"iv_cooldown", std::to_string(*StaticContext::IVIntervalInSeconds)};
    }
}

std::map<std::string, platform::EventValue> UserMetaData::GetAnalyticsParamsAsDict() const {
    std::map<std::string, platform::EventValue> params;
    for (auto [name, value] : EnumerateAnalyticsParams()) params.insert_or_assign(std::move(name), value);
    return params;
}

std::shared_ptr<const UserMetaData> FSMUtils::GetUserMetaData() {
    if (!*UserMetaData) RefreshUserMetaData();
    return *UserMetaData;
}

void FSMUtils::RefreshUserMetaData() {
    // LevelLabel counts from 0: a value of 4 gives CurrentLevel 5. LevelSceneIndex is taken
    // unchanged.
    UserMetaData = std::make_shared<const game::UserMetaData>(game::UserMetaData{
        .CurrentLevel = Global<int>("LevelLabel").Get() + 1,
        .SceneIndex = Global<int>("LevelSceneIndex").Get(),
    });
}

void FSMUtils::SendGlobalEvent(std::string_view eventName) {
    StateMachine::Broadcast(eventName);
}

void RefreshUserMetaData::OnWake() {
    if (SetOnAwake) FSMUtils::RefreshUserMetaData();
}

void RefreshUserMetaData::OnEnter() {
    FSMUtils::RefreshUserMetaData();
    Finish();
}

void RefreshUserMetaData::Describe(FieldTable& table) {
    table.Field("SetOnAwake", SetOnAwake);
}

}  // namespace game
