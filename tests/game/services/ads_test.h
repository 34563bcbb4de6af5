// The fixture of the advertisement tests: a machine that starts the publisher's service and the
// advertisements as the game's start-up does, and that enters a state named after each advertisement
// callback, so that the states it passes are the events it heard.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/machine/state_machine.h"
#include "game/prelude.h"
#include "platform/settings.h"
#include "support/world_test.h"

namespace game {

class AdsTest : public WorldTest {
protected:
    // Flow: Boot (VantorEvent), then Ads (InitializeAdMediation) until "Ready" leads to Idle. `states` and
    // `on` add states and transitions from any state, written as in a machine.
    void LoadFlow(std::string_view states = "", std::string_view on = "", std::string_view objects = "");
    // Starts again from nothing, for the next case of a table.
    void Renew();
    // Loads Flow and runs until the advertisements have started and the first interstitial is ready.
    void StartAds(std::string_view states = "", std::string_view on = "", std::string_view objects = "");

    StateMachine& Flow() { return Find<StateMachine>("Flow"); }
    // The states that Flow has entered since the last call.
    std::vector<std::string> TakeStates();
    // The journal's entries of that kind since the last call for that kind.
    std::vector<std::string> Take(EntryKind kind);
    bool Flag(std::string_view name) { return Flow().Local<bool>(name).Get(); }

    // A press and release where the pointer reaches the button, and the frame that sees it. False when it
    // is hidden or covered.
    [[nodiscard]] bool Click(std::string_view path);

    platform::Settings& Settings() { return Use<platform::Settings>(); }

private:
    std::map<EntryKind, size_t> taken_;
    size_t statesTaken_ = 0;
};

}  // namespace game
