/*
 * Checks how a Listeners list runs its entries through removal, growth, dead owners and failures,
 * all while it is being invoked. Ear counts its calls in different amounts, so one sum tells which
 * methods ran.
 */
#include "engine/core/listeners.h"

#include "support/world_test.h"

namespace engine {
namespace {

struct Ear : Referable {
    Listeners* list = nullptr;
    int heard = 0;

    void Hear() { ++heard; }
    void HearTen() { heard += 10; }
    void HearOnce() {
        list->Remove(this, &Ear::HearOnce);
        // Enough to move the list's storage while this listener runs.
        for (int i = 0; i < 100; ++i) list->Add(this, &Ear::Hear);
        heard += 1000;
    }
    void Fail() { *Ref<Ear>() = *this; }
};

class ListenersTest : public WorldTest {
protected:
    Listeners list;
};

TEST_F(ListenersTest, AListenerMayRemoveItselfAndAddOthersWhileTheListRuns) {
    Ear ear;
    ear.list = &list;
    list.Add(&ear, &Ear::HearOnce);
    list.Add(&ear, &Ear::HearOnce);

    // The first entry removes both HearOnce entries, so the second does not run, and the hundred
    // new ones wait for the next Invoke: 1000, then 1000 + 100.
    list.Invoke();
    EXPECT_EQ(ear.heard, 1000);
    list.Invoke();
    EXPECT_EQ(ear.heard, 1100);
}

TEST_F(ListenersTest, RemovalTakesEveryEntryOfThatOwnerAndMethodOnly) {
    Ear left, right;
    list.Add(&left, &Ear::Hear);
    list.Add(&left, &Ear::Hear);
    list.Add(&left, &Ear::HearTen);
    list.Add(&right, &Ear::Hear);

    list.Remove(&left, &Ear::Hear);
    list.Invoke();
    EXPECT_EQ(left.heard, 10);
    EXPECT_EQ(right.heard, 1);
}

TEST_F(ListenersTest, ListenersThatAreGoneOrFailDoNotStopTheRest) {
    auto gone = std::make_unique<Ear>();
    list.Add(gone.get(), &Ear::Hear);
    gone.reset();
    Ear heir;  // takes over the freed slot
    list.Add(&heir, &Ear::Fail);
    list.Add(&heir, &Ear::HearTen);

    // The Hear kept for the dead owner must not reach the heir in its slot, which would give 11.
    list.Invoke();
    EXPECT_EQ(heir.heard, 10);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Ear: used an empty reference to a Ear"));
}

}  // namespace
}  // namespace engine
