/*
 * Runs the runner into a zipline's entry and checks when the ride starts, when the entry's
 * collider shuts, and what a revive or a catch limit changes. Trigger and controller states are
 * read by field name through Shows, while colliders and positions are read from the objects
 * directly.
 */
#include "game/level/triggers/module_triggers.h"

#include "engine/content/field_table.h"
#include "engine/physics/collider.h"
#include "support/runner_test.h"

namespace game {
namespace {

class ModuleTriggerTest : public RunnerTest {
protected:
    // The component must exist, as the result of the search is dereferenced. A field that is not
    // shown as text makes std::get throw instead of counting as false.
    bool Shows(std::string_view path, std::string_view type, std::string_view field) {
        return std::get<std::string>(*FieldTable(*FindComponent(Find(path), type)).Show(field)) == "True";
    }
};

// Over a level street the line comes down from 2.2 to the contact object's 1.6 some 11 past the post.
constexpr const char* kZipline = "- {use: zipline, at: [4, 0, 0], length: 18, drop: 1}\n";

TEST_F(ModuleTriggerTest, AZiplineTriggerStartsTheRideAndStaysShutUntilARevive) {
    StartOnStreet(kZipline);
    ASSERT_TRUE(RunUntil([&] { return Shows("Zipline/Entry", "ZiplineTrigger", "isTriggered"); }));
    EXPECT_FALSE(Find<Collider>("Zipline/Entry").IsEnabled());
    // The ride begins later than the trigger: the entry is spent first, and the runner hooks on
    // further along.
    ASSERT_TRUE(RunUntil([&] { return Shows("Runner", "ZiplineController", "usingZipline"); }));
    // It has hooked on where the line came down to the contact object's height.
    const Vec3 contact = Find("Runner/ZiplineCollider").Position();
    EXPECT_GT(contact.x, 10);
    // The line drops 1 over its length of 18 from x 4, so at x 14.8 its height is 2.2 - 10.8 / 18
    // = 1.6.
    EXPECT_NEAR(contact.y, 2.2f - (contact.x - 4) / 18, 0.05f);

    ReviveAt({0, 0, 0});
    EXPECT_TRUE(Find<Collider>("Zipline/Entry").IsEnabled());
    EXPECT_FALSE(Shows("Zipline/Entry", "ZiplineTrigger", "isTriggered"));
}

TEST_F(ModuleTriggerTest, AZiplineTriggerIgnoresARunnerAlreadyPastItsMaxCatchPointButCountsTheEntry) {
    // The runner enters the trigger between x 2 and 3, so a limit at 3 is still ahead of it and
    // one at 2 is already behind.
    const struct {
        float maxCatchX;
        bool rides;
    } cases[] = {{3, true}, {2, false}};
    for (const auto& [maxCatchX, rides] : cases) {
        SCOPED_TRACE(maxCatchX);
        NewWorld();
        StartOnStreet(Text(R"(
- use: zipline
  at: [4, 0, 0]
  length: 18
  drop: 1
  set: {Entry.ZiplineTrigger.hasMaxCatchPoint: true, Entry.ZiplineTrigger.maxCatchPoint: Limit}
- {name: Limit, at: [)",
                           maxCatchX, ", 0, 0]}\n"));
        ASSERT_TRUE(RunPast(3.5f));
        EXPECT_TRUE(Shows("Zipline/Entry", "ZiplineTrigger", "isTriggered"));
        // Being triggered does not shut the entry by itself; the collider goes off only when the
        // ride is granted.
        EXPECT_EQ(Find<Collider>("Zipline/Entry").IsEnabled(), !rides);
        EXPECT_EQ(Find("Runner/ZiplineCollider").IsActive(), rides);
    }
}

}  // namespace
}  // namespace game
