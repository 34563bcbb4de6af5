/*
 * Checks which copy survives when a singleton appears more than once, within a scene and across
 * scene loads. Two counters built on one template stand in for real managers, and ControllerBase
 * is tested beside them because it handles duplicates differently. Removal has two stages: a
 * duplicate is marked destroyed at once but goes only at the end of the frame, so the tests look
 * both before and after RunFrames.
 */
#include "engine/content/content.h"
#include "game/foundation/controller_base.h"
#include "game/foundation/singleton_behaviour.h"
#include "support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A manager of the tests' own, with some state and a set-up that goes on after the base's.
template <class Self>
struct Counter : SingletonBehaviour<Self> {
    int count = 0;
    bool setUp = false;

    void Describe(FieldTable& table) override {
        SingletonBehaviour<Self>::Describe(table);
        // Lets scene text set the count, which is how the tests tell one copy from another.
        table.Field("count", count);
    }
    void Initialize() override {
        SingletonBehaviour<Self>::Initialize();
        setUp = true;
    }
};

// Separate types, so that each has an Instance of its own.
struct LevelCounter final : Counter<LevelCounter> {};
struct GameCounter final : Counter<GameCounter> {};

class SingletonTest : public WorldTest {
protected:
    // The types have to be registered before a scene can name them.
    SingletonTest() { Register<LevelCounter, GameCounter>(); }

    SceneObject& TopObject(size_t index) { return World::Current().Stage().Child(index); }
    size_t TopObjectCount() { return World::Current().Stage().ChildCount(); }
};

TEST_F(SingletonTest, TheFirstToWakeIsTheInstanceAndADuplicateWarnsOnceAndIsGoneAtTheFrameEnd) {
    LoadScene("[{name: First, LevelCounter: {count: 1}}, {name: Second, LevelCounter: {count: 2}}]");
    // Held through a Ref, which turns empty once the object is gone and so can be checked after
    // the frame.
    const Ref<SceneObject> second = TopObject(1);
    const Ref<LevelCounter> duplicate = second->Get<LevelCounter>();

    EXPECT_EQ(LevelCounter::Instance->count, 1);
    EXPECT_EQ(TimesLogged("LevelCounter"), 2);
    EXPECT_THAT(Entries(EntryKind::Warning), ElementsAre("An instance of this singleton already exist"));
    EXPECT_TRUE(second->IsDestroyed());
    // The derived set-up still runs on a duplicate after the base has rejected it, so an
    // Initialize override must cope with that.
    EXPECT_TRUE(duplicate->setUp);

    RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(LevelCounter::Instance->count, 1);
    EXPECT_EQ(Entries(EntryKind::Warning).size(), 1u);
}

TEST_F(SingletonTest, AOneGivesWayToTheNextScenesCopyAndAnInfiniteOneOutlivesItsCopies) {
    AddFile("scenes/boot.yaml",
            "[{name: Level, LevelCounter: {}}, {name: Boot, GameCounter: {myType: Infinite}}]");
    Use<Content>().LoadScene("boot");
    const Ref<LevelCounter> firstLevel = LevelCounter::Instance;
    const Ref<GameCounter> kept = GameCounter::Instance;
    // A new copy would start at 0, so a 5 after the reload shows that the old one was kept.
    kept->count = 5;
    RunFrames(1);

    Use<Content>().LoadScene("boot");
    EXPECT_FALSE(firstLevel);
    EXPECT_TRUE(LevelCounter::Instance);
    EXPECT_EQ(GameCounter::Instance, kept);
    EXPECT_EQ(kept->count, 5);
    // The single warning is for the second GameCounter. The level's counter was gone before its
    // successor woke, so it raised none.
    EXPECT_THAT(Entries(EntryKind::Warning), ElementsAre("An instance of this singleton already exist"));

    RunFrames(1);
    int gameCounters = 0;
    for (size_t i = 0; i < TopObjectCount(); ++i) gameCounters += TopObject(i).Get<GameCounter>() ? 1 : 0;
    EXPECT_EQ(gameCounters, 1);

    NewWorld();
    EXPECT_FALSE(GameCounter::Instance);
}

TEST_F(SingletonTest, ASecondControllerRemovesItselfSilentlyAndLeavesTheFrameRateAlone) {
    AddFile("scenes/boot.yaml", "[{name: Boot, ControllerBase: {}}]");
    Time().SetTargetFrameRate(30);
    Use<Content>().LoadScene("boot");
    const Ref<ControllerBase> first = ControllerBase::instance;
    EXPECT_EQ(Time().TargetFrameRate(), 60);

    // The first controller raised the rate to 60. Lowering it again makes any change by the second
    // one visible.
    Time().SetTargetFrameRate(30);
    RunFrames(1);
    const size_t logged = Entries(EntryKind::Log).size();
    Use<Content>().LoadScene("boot");
    RunFrames(1);

    EXPECT_TRUE(first);
    EXPECT_EQ(ControllerBase::instance, first);
    EXPECT_EQ(TopObjectCount(), 1u);
    EXPECT_EQ(Time().TargetFrameRate(), 30);
    EXPECT_EQ(Entries(EntryKind::Log).size(), logged);
    EXPECT_THAT(Entries(EntryKind::Warning), IsEmpty());
}

}  // namespace
}  // namespace game
