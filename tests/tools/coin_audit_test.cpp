// The coin audit of the monkey: which changes of the saved total the journal explains.
#include <gtest/gtest.h>

#include <vector>

#include "playtest/coin_audit.h"

namespace playtest {
namespace {

using namespace engine;

// A journal entry written as literals. The value can be left out, as the log lines do, which carry
// their number in the name.
struct Entry {
    EntryKind kind;
    const char* name;
    const char* value = "";
};

// Each journal is told to an audit that begins with a total of 100, and `explained` says whether
// it should end without a fault. The purchase and the upgrade, for example, go from 100 to 40 by
// 60 and on to 15 by 25. The tripled payout of 30 goes from 100 to 130, and the video then allows
// 60 more, to 190.
const struct {
    const char* what;
    std::vector<Entry> journal;
    bool explained;
} kCases[] = {
    {"a level's payout with its coins",
     {{EntryKind::Scene, "level-3"},
      {EntryKind::Log, "Coin picked: 1"},
      {EntryKind::Log, "Coin picked: 2"},
      {EntryKind::Log, "Coin collected: 3"},
      {EntryKind::Log, "Coins paid for the level: 28"},
      {EntryKind::Save, "Coin", "128"}},
     true},
    {"a payout saved twice",
     {{EntryKind::Log, "Coins paid for the level: 28"},
      {EntryKind::Save, "Coin", "128"},
      {EntryKind::Save, "Coin", "156"}},
     false},
    {"a payout that is not what was saved",
     {{EntryKind::Log, "Coins paid for the level: 28"}, {EntryKind::Save, "Coin", "129"}},
     false},
    {"a level's end that counts fewer coins than were picked up",
     {{EntryKind::Log, "Coin picked: 5"}, {EntryKind::Log, "Coin collected: 4"}},
     false},
    {"coins picked up in the scene before do not count",
     {{EntryKind::Log, "Coin picked: 5"},
      {EntryKind::Scene, "level-4"},
      {EntryKind::Log, "Coin collected: 0"}},
     true},
    {"a payout tripled after a rewarded video",
     {{EntryKind::Log, "Coins paid for the level: 30"},
      {EntryKind::Save, "Coin", "130"},
      {EntryKind::Ad, "video rewarded", "Collectx3"},
      {EntryKind::Save, "Coin", "190"}},
     true},
    {"a payout tripled with no video",
     {{EntryKind::Log, "Coins paid for the level: 30"},
      {EntryKind::Save, "Coin", "130"},
      {EntryKind::Save, "Coin", "190"}},
     false},
    {"a payout tripled twice",
     {{EntryKind::Log, "Coins paid for the level: 30"},
      {EntryKind::Save, "Coin", "130"},
      {EntryKind::Ad, "video rewarded", "Collectx3"},
      {EntryKind::Save, "Coin", "190"},
      {EntryKind::Ad, "video rewarded", "Collectx3"},
      {EntryKind::Save, "Coin", "250"}},
     false},
    {"a purchase and an upgrade",
     {{EntryKind::Log, "Coins spent on dog-beagle: 60"},
      {EntryKind::Save, "Coin", "40"},
      {EntryKind::Log, "Coins spent on Bowl: 25"},
      {EntryKind::Save, "Coin", "15"}},
     true},
    {"coins that come from nowhere", {{EntryKind::Save, "Coin", "101"}}, false},
    {"the same total saved again", {{EntryKind::Save, "Coin", "100"}}, true},
    {"a spending saved twice",
     {{EntryKind::Log, "Coins spent on Bowl: 25"},
      {EntryKind::Save, "Coin", "75"},
      {EntryKind::Save, "Coin", "50"}},
     false},
};

TEST(CoinAuditTest, ExplainsWhatTheJournalRecords) {
    for (const auto& [what, journal, explained] : kCases) {
        // A new audit for each case, so that no picked coins, payout or video carry over from the
        // one before. The totals in the table depend on this 100.
        CoinAudit audit(100);
        for (const Entry& entry : journal) audit.Hear({entry.kind, entry.name, entry.value});
        // Only the presence of a fault is compared, so a case does not pin down the wording; the
        // message is printed to show which entry was objected to.
        EXPECT_EQ(audit.Fault().empty(), explained) << what << ": " << audit.Fault();
    }
}

// The monkey begins on a success screen: the payout came before the audit, and its triple is still explained.
TEST(CoinAuditTest, RemembersThePayoutBeforeARebase) {
    CoinAudit audit(0);
    // Nothing explains the step from 0 to 640, so this save is the fault.
    audit.Hear({EntryKind::Save, "Coin", "640"});
    audit.Hear({EntryKind::Log, "Coins paid for the level: 355"});
    audit.Hear({EntryKind::Save, "Coin", "995"});
    // The save of 995 does add up, as 640 + 355, but the earlier fault stays until the rebase.
    EXPECT_NE(audit.Fault(), "");
    audit.Rebase(995);
    EXPECT_EQ(audit.Fault(), "");
    audit.Hear({EntryKind::Ad, "video rewarded", "Collectx3"});
    // The video allows twice the remembered payout on top: 995 + 2 * 355 = 1705.
    audit.Hear({EntryKind::Save, "Coin", "1705"});
    EXPECT_EQ(audit.Fault(), "");
}

}  // namespace
}  // namespace playtest
