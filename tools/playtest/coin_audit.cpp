/*
 * Checks every saved coin total against the payouts and spendings logged since the save before.
 * Hear adds these up in explained_, and a save settles the sum through Change, so a log line has
 * to come before the save that it explains. The first fault is kept until a Rebase.
 */
#include "playtest/coin_audit.h"

namespace playtest {
namespace {

using namespace engine;

// What the game logs where it changes the total, or collects what it will pay.
constexpr std::string_view kPicked = "Coin picked: ";
constexpr std::string_view kCollected = "Coin collected: ";
constexpr std::string_view kPaid = "Coins paid for the level: ";
constexpr std::string_view kSpent = "Coins spent on ";
constexpr std::string_view kRewarded = "video rewarded";
constexpr std::string_view kCoinKey = "Coin";
constexpr int kTripled = 3;  // a tripled payout adds twice what was paid already

// The whole number after the prefix, or after the last ": " of the text.
std::optional<int> NumberAfter(std::string_view text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return std::nullopt;
    // The last colon counts, because a spending has a name in between: "Coins spent on Bowl: 25"
    // gives 25.
    const size_t colon = text.rfind(": ");
    return colon == text.npos ? std::nullopt : ParseInt(text.substr(colon + 2));
}

}  // namespace

CoinAudit::CoinAudit(int total) : total_(total) {}

void CoinAudit::Report(std::string fault) {
    if (fault_.empty()) fault_ = std::move(fault);
}

// The last payout and the video are left alone, so a payout heard before the rebase can still be
// tripled after it.
void CoinAudit::Rebase(int total) {
    total_ = total;
    explained_ = 0;
    fault_.clear();
}

void CoinAudit::Hear(const JournalEntry& entry) {
    switch (entry.kind) {
        case EntryKind::Scene:
            picked_ = 0;
            return;
        case EntryKind::Ad:
            if (entry.name == kRewarded) rewarded_ = true;
            return;
        case EntryKind::Save:
            if (entry.name != kCoinKey) return;
            if (const std::optional<int> to = ParseInt(entry.value)) return Change(*to);
            Report(Text("the coin total was saved as ", entry.value));
            return;
        case EntryKind::Log:
            if (const std::optional<int> amount = NumberAfter(entry.name, kPicked)) {
                picked_ += *amount;
            } else if (const std::optional<int> collected = NumberAfter(entry.name, kCollected)) {
                // The level's end counts what its coins say; the bonus level's count includes its own payout.
                if (*collected < picked_) {
                    Report(Text("the level's end counted ", *collected, " coins, and ", picked_,
                                " were picked up"));
                }
            } else if (const std::optional<int> paid = NumberAfter(entry.name, kPaid)) {
                if (*paid < picked_) {
                    Report(Text("the level paid ", *paid, ", and ", picked_, " were picked up"));
                }
                // Amounts add up until the next save: 30 paid and 25 spent explain a change of 5.
                explained_ += *paid;
                lastPayout_ = *paid;
                // A video seen before this payout must not allow it to be tripled.
                rewarded_ = false;
            } else if (const std::optional<int> spent = NumberAfter(entry.name, kSpent)) {
                explained_ -= *spent;
            }
            return;
        default:
            return;
    }
}

void CoinAudit::Change(int to) {
    const int change = to - total_;
    if (change == explained_) {
        // explained
    } else if (explained_ == 0 && rewarded_ && change == (kTripled - 1) * lastPayout_) {
        // The payout and the video are used up together, so another video cannot triple the same
        // payout: after 130 to 190 for a payout of 30, a save of 250 is a fault.
        lastPayout_ = 0;
        rewarded_ = false;
    } else {
        const std::string tripled =
            rewarded_ ? Text(" (or of ", (kTripled - 1) * lastPayout_, " for a tripled payout)") : "";
        Report(Text("the coin total went from ", total_, " to ", to, ", and the trace explains a change of ",
                    explained_, tripled));
    }
    // The new total is taken over even after a fault, so that the next change is measured from
    // what was really saved.
    total_ = to;
    explained_ = 0;
}

}  // namespace playtest
