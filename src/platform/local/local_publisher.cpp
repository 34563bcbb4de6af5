/*
 * Reports level events to the event file and runs the start-up in steps: Initialize only sets a
 * flag, and Run does the rest in the input phases that follow.
 */
#include "platform/local/local_publisher.h"

#include "platform/browser.h"
#include "platform/settings.h"

namespace platform {
namespace {

using namespace engine;

void Notify(std::string_view what, int level) {
    Use<EventFile>().Append("publisher", what, {{"level", level}});
}

void CallOnce(Listeners& listeners) {
    // The list is emptied before the calls, so each listener hears once, and one added meanwhile
    // or later is called in a following input phase.
    std::exchange(listeners, {}).Invoke();
}

}  // namespace

int LocalPublisher::RemoteValue(std::string_view key, int whenMissing) const {
    const auto& values = Use<Settings>().remoteValues;
    const auto found = values.find(key);
    return found == values.end() ? whenMissing : found->second;
}

void LocalPublisher::NotifyLevelStarted(int level, std::function<void()> onDone) {
    Notify("LevelStarted", level);
    // Called before this function returns, so onDone must hold a function.
    onDone();
}

Routine LocalPublisher::NotifyLevelCompleted(int level) {
    Notify("LevelCompleted", level);
    co_await NextFrame();
}

Routine LocalPublisher::NotifyLevelFailed(int level) {
    Notify("LevelFailed", level);
    co_await NextFrame();
}

void LocalPublisher::OpenPrivacyPage() {
    Use<Browser>().Open(Use<Settings>().privacyPolicyAddress);
}

void LocalPublisher::RequestTrackingAuthorization() {
    Log("Tracking authorisation: this platform has none to ask for");
}

void LocalPublisher::Run(Phase phase) {
    if (phase != Phase::Input || !isStarted_) return;
    // Read before Initialize on the next line, which puts readiness one input phase later: the
    // first pass stores false, the second true.
    isReady_ = appEvents_.IsInitialized();
    appEvents_.Initialize();
    CallOnce(onAppEventsInitialized);
    if (isReady_) CallOnce(onReady);
}

}  // namespace platform
