// Follows the journal and holds every change of the saved coin total up against what the game recorded as
// its reason: the level's payout, the coins picked up on the way, a tripled payout after a rewarded video,
// a purchase or an upgrade. A change that nothing explains is a fault.
#pragma once

#include <optional>
#include <string>

#include "engine/core/log.h"

namespace playtest {

class CoinAudit {
public:
    // From the total that the save holds now.
    explicit CoinAudit(int total);

    void Hear(const engine::JournalEntry& entry);
    // Takes the total as it is now, forgets any fault, and goes on from there with what it has heard: the
    // last payout, and a rewarded video since.
    void Rebase(int total);
    // Empty while every change has been explained.
    const std::string& Fault() const { return fault_; }

private:
    void Change(int to);
    // Keeps the first fault, and goes on hearing.
    void Report(std::string fault);

    int total_;
    int explained_ = 0;  // since the total last changed
    int picked_ = 0;     // in this scene so far
    int lastPayout_ = 0;
    bool rewarded_ = false;  // a rewarded video has paid since the last payout
    std::string fault_;
};

}  // namespace playtest
