#include <sstream>

#include "engine/content/field_table.h"
#include "game/level/trigger.h"
#include "support/runner_test.h"

namespace game {
namespace {

// Counts the entries and exits that the base's rules let through.
class ProbeTrigger final : public Trigger {
public:
    int entries = 0;
    int exits = 0;

    Ref<SceneObject> LastEntrant() const { return player; }
    bool Locked() const { return isLocked; }

    void OnTrigger(SceneObject& entrant) override {
        if (!Admit(entrant)) return;
        ++entries;
        Log("Probe ", label);
    }

    bool TriggerExit(SceneObject& leaver) override {
        if (!Trigger::TriggerExit(leaver)) return false;
        ++exits;
        return true;
    }

    void Describe(FieldTable& table) override {
        Trigger::Describe(table);
        table.Field("label", label);
    }

private:
    std::string label;
};

class TriggerTest : public RunnerTest {
protected:
    TriggerTest() { Register<ProbeTrigger>(); }

    std::vector<std::string> ProbesLogged() const {
        std::vector<std::string> probes = Entries(EntryKind::Log);
        std::erase_if(probes, [](const std::string& line) { return !line.starts_with("Probe "); });
        return probes;
    }
};

// A script of what happens to one trigger, and what each step must give:
//   E+  an entry on which the subclass acts
//   E-  an entry refused silently (the trigger is spent by it)
//   E!  an entry refused with "Should return" (the trigger was locked)
//   E#  an entry refused because a key is missing
//   X+  an accepted exit, X- a refused one
//   K   the key is collected, R the runner is revived
struct Script {
    const char* name;
    const char* fields;
    const char* steps;
};

TEST_F(TriggerTest, EntriesAndExitsFollowTheLockTheKeysAndFireOnce) {
    const Script scripts[] = {
        {"repeating", "", "E+ E+ X+ X+ E+ X+"},
        {"fire-once", "triggerOnce: true", "E+ X+ E- X- E! R E+ X+ X-"},
        {"keyed", "hasKey: true, keys: [Key]", "X- E# X- K X- E+ X+ E+"},
        {"keyed without keys", "hasKey: true", "X- E+ X+"},
        {"keyed, revived", "hasKey: true, keys: [Key]", "K E+ R X- E+"},
        {"keyed, fire-once", "hasKey: true, keys: [Key], triggerOnce: true", "K E+ E- X- E- R E+ X+"},
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.name);
        NewWorld();
        Register<ProbeTrigger>();
        StartOnStreet(
            Text("- {name: Gate, at: [150, 0, 0], BoxCollider: {size: [0.5, 6, 8], isTrigger: true}, "
                 "ProbeTrigger: {",
                 script.fields, "}}\n- {use: key, at: [160, 0, 20]}\n"));
        ProbeTrigger& gate = Find<ProbeTrigger>("Gate");

        std::istringstream steps(script.steps);
        for (std::string step; steps >> step;) {
            SCOPED_TRACE(step);
            const int entries = gate.entries;
            const bool triggered = gate.isTriggered();
            const bool exited = gate.isTriggerExited();
            const int shouldReturn = TimesLogged("Should return");
            const int keysMissing = TimesLogged("Keys not collected");

            if (step == "K") {
                Find<Key>("Key").Collect();
                EXPECT_FALSE(Find("Key").IsActive());
            } else if (step == "R") {
                ReviveAt(Position());
                EXPECT_FALSE(gate.isTriggered());
                EXPECT_FALSE(gate.isTriggerExited());
            } else if (step[0] == 'X') {
                const bool accepted = step[1] == '+';
                EXPECT_EQ(gate.TriggerExit(*runner), accepted);
                EXPECT_EQ(gate.isTriggerExited(), accepted || exited);
            } else {
                gate.OnTrigger(*runner);
                const bool acted = step[1] == '+';
                EXPECT_EQ(gate.entries, entries + (acted ? 1 : 0));
                EXPECT_EQ(gate.Locked(), !acted);
                EXPECT_EQ(gate.isTriggered(), acted || triggered);
                if (!acted) {
                    EXPECT_EQ(gate.isTriggerExited(), exited);
                }
                EXPECT_EQ(TimesLogged("Should return"),
                          shouldReturn + (step == "E!" || step == "E#" ? 1 : 0));
                EXPECT_EQ(TimesLogged("Keys not collected"), keysMissing + (step == "E#" ? 1 : 0));
            }
        }
    }
}

TEST_F(TriggerTest, AReviveResetsEveryTriggerThatStarted) {
    StartOnStreet(
        "- {name: Gate, at: [3, 0, 0], BoxCollider: {size: [0.5, 6, 8], isTrigger: true}, ProbeTrigger: "
        "{triggerOnce: true}}\n");
    ProbeTrigger& gate = Find<ProbeTrigger>("Gate");
    ASSERT_TRUE(RunPast(5));
    EXPECT_EQ(gate.entries, 1);
    EXPECT_EQ(gate.exits, 1);

    ReviveAt({});
    EXPECT_EQ(TimesLogged("On revive from : Gate"), 1);
    ASSERT_TRUE(RunPast(5));
    EXPECT_EQ(gate.entries, 2);
    EXPECT_EQ(gate.exits, 2);
}

// The key lies inside the keyed zone: picking it up there opens nothing until the zone is entered anew, and a
// revive locks the zone again without losing the key.
TEST_F(TriggerTest, AKeyOpensItsTriggerAtTheNextEntry) {
    StartOnStreet(
        "- {name: Gate, at: [8, 0, 0], BoxCollider: {size: [6, 6, 8], isTrigger: true}, ProbeTrigger: "
        "{hasKey: "
        "true, keys: [Key]}}\n- {use: key, at: [8, 0, 0]}\n");
    ProbeTrigger& gate = Find<ProbeTrigger>("Gate");
    ASSERT_TRUE(RunPast(12));
    EXPECT_TRUE(Find<Key>("Key").IsCollected());
    EXPECT_EQ(gate.entries, 0);
    EXPECT_EQ(gate.exits, 0);

    ReviveAt({});
    EXPECT_TRUE(gate.Locked());
    ASSERT_TRUE(RunPast(12));
    EXPECT_EQ(gate.entries, 1);
    EXPECT_EQ(gate.exits, 1);
}

TEST_F(TriggerTest, TriggersOnOneObjectEachTakeTheEntryInTurn) {
    StartOnStreet(
        "- {name: Pair, at: [3, 0, 0], BoxCollider: {size: [0.5, 6, 8], isTrigger: true}, ProbeTrigger: "
        "[{label: "
        "A, hasKey: true, keys: [Key]}, {label: B}, {label: C}]}\n- {use: key, at: [60, 0, 20]}\n");
    ASSERT_TRUE(RunPast(5));
    EXPECT_THAT(ProbesLogged(), testing::ElementsAre("Probe B", "Probe C"));

    const std::vector<Ref<ProbeTrigger>> probes = Find("Pair").GetAll<ProbeTrigger>();
    ASSERT_EQ(probes.size(), 3);
    EXPECT_FALSE(probes[0]->isTriggered());
    EXPECT_TRUE(probes[1]->isTriggered());
    // The refused entry still names its entrant, and one from elsewhere replaces it.
    EXPECT_EQ(probes[0]->LastEntrant(), runner);
    probes[0]->OnTrigger(Find("Key"));
    EXPECT_EQ(probes[0]->LastEntrant().Pointer(), &Find("Key"));
}

}  // namespace
}  // namespace game
