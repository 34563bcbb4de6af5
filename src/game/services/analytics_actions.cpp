/*
 * State machine actions that report clicks, level results and readiness to outside services, then
 * release their state by calling Finish. An app event that comes before its service is initialised
 * is dropped, not queued, and the machine goes on all the same. The level actions read a stored
 * number that counts from 0 and report it counting from 1. The click and the publisher's notice
 * run as routines over several frames, while VantorEvent waits on two signals and starts the
 * publisher itself.
 */
#include "game/services/analytics_actions.h"

#include "engine/content/field_table.h"
#include "engine/ui/button.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/static_context.h"
#include "game/foundation/vibration_controller.h"
#include "platform/publisher.h"

namespace game {
namespace {

constexpr int kLevelNameDigits = 3;  // at least: Level_001, Level_1234

platform::AppEvents& AppEvents() {
    return Use<platform::AppEvents>();
}

std::string LevelName(int level) {
    std::string digits = std::to_string(level);
    // Level 7 has one digit, so two zeros go in front and the name becomes Level_007. The check
    // also guards the subtraction, which is unsigned and would wrap round for a number as long as
    // 1234.
    if (std::ssize(digits) < kLevelNameDigits) digits.insert(0, kLevelNameDigits - digits.size(), '0');
    return "Level_" + digits;
}

}  // namespace

// --- ButtonSendAppEvent

void ButtonSendAppEvent::OnEnter() {
    Button->onClick.Add(this, &ButtonSendAppEvent::OnClick);
    Button->SetInteractable(!HasActivationCondition || StaticContext::IsRVAvailable());
    // Without FinishOnClick the action counts as done at once, yet its click handler stays until a
    // click or OnLeave removes it.
    if (!FinishOnClick) Finish();
}

void ButtonSendAppEvent::OnClick() {
    if (VibrateOnClick) VibrationController::Vibrate(VibrationType::ImpactLight);
    if (!ClickSound.empty() && AudioManager::Instance) AudioManager::Instance->PlayClip(ClickSound);
    // Removed before the delay starts, so a second tap during it cannot start another routine: one
    // entry into the state reports at most one click.
    Button->onClick.Remove(this, &ButtonSendAppEvent::OnClick);
    if (DeactivateOnClick) Button->SetInteractable(false);
    StartRoutine(DelayedClickEvent());
}

Routine ButtonSendAppEvent::DelayedClickEvent() {
    co_await Seconds(Delay);
    // Only the logging depends on the service. The machine event and the finish below follow even
    // when nothing could be sent, so the flow of the game never hangs on analytics.
    if (AppEvents().IsInitialized()) {
        const std::string name = "ButtonClick_" + ButtonName;
        const int level = LevelLabel.Get() + Offset;
        AppEvents().LogEvent(name, {{"level", level}});
        Log("Button event : ", name, " LevelNumber: ", level);
        Log("The button event went to the app events");
    }
    if (OnClickEvent) Send(OnClickEvent);
    if (FinishOnClick) Finish();
}

void ButtonSendAppEvent::OnLeave() {
    // Needed for a state that is left without a click; otherwise a later tap would still reach
    // this action.
    Button->onClick.Remove(this, &ButtonSendAppEvent::OnClick);
}

void ButtonSendAppEvent::Describe(FieldTable& table) {
    table.Required("Button", Button);
    table.Field("ButtonName", ButtonName);
    table.Field("LevelLabel", LevelLabel);
    table.Field("Offset", Offset);
    table.Field("OnClickEvent", OnClickEvent);
    table.Field("Delay", Delay);
    table.Field("DeactivateOnClick", DeactivateOnClick);
    table.Field("HasActivationCondition", HasActivationCondition);
    table.Field("VibrateOnClick", VibrateOnClick);
    table.Field("ClickSound", ClickSound);
    table.Field("FinishOnClick", FinishOnClick);
}

// --- SendAppEvent

void SendAppEvent::OnEnter() {
    // Finishes instead of waiting for the service, because the machine must not stall on an event
    // that cannot be sent.
    if (!AppEvents().IsInitialized()) {
        Log("The app events are not initialised; ", EventT, " is not sent");
        return Finish();
    }
    // A stored 0 is reported as level 1.
    const int level = LevelNumber.Get() + 1;
    const int sceneIndex = LevelSceneIndex.Get();
    const bool failed = EventT == AppEventType::level_fail;
    // The waypoint is read for a failure alone. Start and completion send 0, so the event has the
    // same three parameters whatever its type.
    const int checkpoint = failed ? LastWaypointIndex.Get() : 0;
    AppEvents().LogEvent(Text(EventT),
                         {{"level", level}, {"scene_index", sceneIndex}, {"checkpoint", checkpoint}});
    if (failed) {
        Log("App event : ", EventT, " level: ", level, " scene index: ", sceneIndex,
            " checkpoint: ", checkpoint);
    } else {
        Log("App event : ", EventT, " level: ", level, " scene index: ", sceneIndex);
    }
    Finish();
}

void SendAppEvent::Describe(FieldTable& table) {
    table.Field("LevelNumber", LevelNumber);
    table.Field("LevelSceneIndex", LevelSceneIndex);
    table.Field("LastWaypointIndex", LastWaypointIndex);
    table.Field("EventT", EventT);
}

// --- SendProgressionEvent

void SendProgressionEvent::OnEnter() {
    const std::string name = LevelName(LevelNumber.Get() + 1);
    Log("Level string : ", name);
    Use<platform::DesignAnalytics>().SendProgressionEvent(ProgressionStatus, name);
    Finish();
}

void SendProgressionEvent::Describe(FieldTable& table) {
    table.Field("ProgressionStatus", ProgressionStatus);
    table.Field("LevelNumber", LevelNumber);
}

// --- VantorNotifyLevel

void VantorNotifyLevel::OnEnter() {
    StartRoutine(NotifyRoutine());
}

// Keeps the state for the publisher's answer or for MinWaitTime, whichever lasts longer. A
// publisher that is not ready is skipped, but the minimum wait still applies.
Routine VantorNotifyLevel::NotifyRoutine() {
    const double start = Time().Now();
    platform::Publisher& publisher = Use<platform::Publisher>();
    if (publisher.IsReady()) {
        const int level = LevelNumber.Get() + 1;
        switch (EventType) {
            case AppEventType::level_start:
                // A start is not waited for and its callback does nothing, whereas the two endings
                // hold the routine until their calls complete.
                publisher.NotifyLevelStarted(level, [] {});
                break;
            case AppEventType::level_complete:
                co_await publisher.NotifyLevelCompleted(level);
                break;
            case AppEventType::level_fail:
                co_await publisher.NotifyLevelFailed(level);
                break;
        }
        co_await NextFrame();
    }
    const double waited = Time().Now() - start;
    // With a MinWaitTime of 2 and 0.5 seconds already spent on the notice, 1.5 seconds remain. A
    // notice that took longer than the minimum adds no wait, and 0 turns the minimum off.
    if (MinWaitTime != 0 && waited < MinWaitTime)
        co_await RealSeconds(static_cast<float>(MinWaitTime - waited));
    Finish();
}

void VantorNotifyLevel::Describe(FieldTable& table) {
    table.Field("MinWaitTime", MinWaitTime);
    table.Field("EventType", EventType);
    table.Field("LevelNumber", LevelNumber);
}

// --- VantorEvent

void VantorEvent::OnEnter() {
    platform::Publisher& publisher = Use<platform::Publisher>();
    // Both handlers are in place before the flags are read and before Initialize runs, so a signal
    // raised during Initialize is not missed.
    publisher.onReady.Add(this, &VantorEvent::LumenReady);
    publisher.onAppEventsInitialized.Add(this, &VantorEvent::AppEventsReady);
    vantorReady = publisher.IsReady();
    appEventsReady = AppEvents().IsInitialized();
    if (appEventsReady) Log("The app events were initialised already");
    publisher.Initialize();
    // Covers an entry at which both services were ready beforehand and no signal may follow.
    CheckReady();
}

void VantorEvent::LumenReady() {
    Log("The publisher's service is ready");
    vantorReady = true;
    StaticContext::ExtraDogs = false;
    CheckReady();
}

void VantorEvent::AppEventsReady() {
    Log("The app events are ready");
    appEventsReady = true;
    CheckReady();
}

// Called after each change of a flag, so the two services may become ready in either order and the
// later one finishes the action.
void VantorEvent::CheckReady() {
    if (vantorReady && appEventsReady) Finish();
}

void VantorEvent::OnLeave() {
    // The publisher outlives this state, so its signals must not go on calling an action that has
    // been left.
    platform::Publisher& publisher = Use<platform::Publisher>();
    publisher.onReady.Remove(this, &VantorEvent::LumenReady);
    publisher.onAppEventsInitialized.Remove(this, &VantorEvent::AppEventsReady);
}

void VantorEvent::Describe(FieldTable& table) {
    table.Field("RVAvailable", RVAvailable);
    table.State("vantorReady", vantorReady);
    table.State("appEventsReady", appEventsReady);
}

}  // namespace game
