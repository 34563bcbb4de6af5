/*
 * Exercises helpers that work on the caller's own vector, from searches and folds to shuffling and
 * object pools, and helpers that walk a tree of scene objects. The searches and folds run as plain
 * tests, while the random, pooling and tree tests use a world. A pool is a vector of Ref that the
 * caller passes to each call, so its size shows whether a copy was made.
 */
#include "game/foundation/list_extensions.h"

#include <map>

#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/physics/rigid_body.h"
#include "game/foundation/transform_extensions.h"
#include "support/world_test.h"

namespace game {
namespace {

using namespace ListExtensions;
using namespace ArrayExtensions;
using testing::ElementsAre;

TEST(ListExtensionsTest, SearchesAnswerForEmptyListsAndMisses) {
    const std::vector<int> none, five{1, 3, 5, 7, 9}, mixed{1, 4, 6};
    const auto even = [](int n) { return n % 2 == 0; };
    // On a miss FindIndex gives the length of the list, 5 for five and 0 for none, where IndexOf
    // gives -1. Some is true here when no element is even and false for mixed, whose first even
    // number is 4 at index 1.
    const struct {
        const std::vector<int>* list;
        std::optional<int> first;
        bool some;
        int findIndex, indexOf;
    } cases[] = {
        {&none, std::nullopt, true, 0, -1},
        {&five, std::nullopt, true, 5, -1},
        {&mixed, 4, false, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(First(*c.list, even), c.first);
        EXPECT_EQ(Some(*c.list, even), c.some);
        EXPECT_EQ(FindIndex(*c.list, even), c.findIndex);
        EXPECT_EQ(IndexOf(*c.list, even), c.indexOf);
    }
}

TEST(ListExtensionsTest, AddsForEachAndReduce) {
    std::vector<int> list{1, 2};
    EXPECT_FALSE(AddIfNotExists(list, 2));
    EXPECT_TRUE(AddIfNotExists(list, 3));
    // ChainableAdd returns the list it was given, so the nested calls fill list itself, and the
    // checks below count on it holding 1 to 5.
    EXPECT_THAT(ChainableAdd(ChainableAdd(list, 4), 5), ElementsAre(1, 2, 3, 4, 5));

    std::vector<std::string> seen;
    ForEach(list, [&](int n) { seen.push_back(Text(n)); });
    ForEach(list, [&](int n, int index) { seen.push_back(Text(n, '@', index)); });
    ForEach(
        list, [&](int n, const char* a, int b, char c) { seen.push_back(Text(n, a, b, c)); }, "+", 0, '!');
    // Select converts the element before the action sees it, while the index still counts list
    // positions: index 4 holds 5, which arrives as 50.
    ForEach(
        list, Select([](int n) { return n * 10; }),
        [&](int n, int index, char c) {
            if (index == 4) seen.push_back(Text(n, c));
        },
        '?');
    EXPECT_EQ(Join({seen.begin(), seen.end()}),
              "1, 2, 3, 4, 5, 1@0, 2@1, 3@2, 4@3, 5@4, 1+0!, 2+0!, 3+0!, 4+0!, 5+0!, 50?");

    const auto square = [](const int& n) { return static_cast<float>(n * n); };
    EXPECT_EQ(Reduce(list, ReturnMaxFloat, square, -1.0f), 25);
    // The last function names the elements to skip: without 1 and 2 the smallest square is 9.
    EXPECT_EQ(Reduce(list, ReturnMinFloat, square, 100.0f, [](const int& n) { return n < 3; }), 9);
    EXPECT_EQ(Reduce(std::vector<int>{}, ReturnMinFloat, square, 100.0f), 100);
    const auto weighted = [](float acc, float cur, float weight) { return acc + cur * weight; };
    // Twice the sum of the squares, 2 * 55 = 110. Skipping the odd numbers below leaves 2 * (4 +
    // 16) = 40.
    EXPECT_EQ(Reduce(list, weighted, square, 0.0f, 2.0f), 110);
    EXPECT_EQ(Reduce(list, weighted, square, 0.0f, 2.0f, [](const int& n) { return n % 2 == 1; }), 40);
}

using ListWorldTest = WorldTest;

TEST_F(ListWorldTest, ShuffleMakesEveryOrderAndGetRandomEveryElementAboutEquallyOften) {
    constexpr int kTries = 6000;
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < kTries; ++i) {
        std::vector<int> list{1, 2, 3};
        Shuffle(list);
        ++orders[list];
    }
    ASSERT_EQ(orders.size(), 6u);
    // A fair shuffle gives each of the 6 orders about 1000 times with a standard deviation near
    // 29, so a margin of 100 is seldom passed by chance.
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, kTries / 6, kTries / 6 / 10);

    std::map<char, int> picks;
    const std::vector<char> letters{'a', 'b', 'c', 'd'};
    for (int i = 0; i < kTries; ++i) ++picks[*GetRandom(letters)];
    ASSERT_EQ(picks.size(), 4u);
    for (const auto& [letter, count] : picks) EXPECT_NEAR(count, kTries / 4, kTries / 4 / 10);
    EXPECT_EQ(GetRandom(std::vector<char>{}), std::nullopt);
}

TEST_F(ListWorldTest, APoolReusesWhatMeetsTheConditionAndCopiesTheTemplateOtherwise) {
    AddFile("templates/ball.yaml", "name: Ball\nRigidBody: {useGravity: false}\nSphereCollider: {}\n");
    LoadScene("[]");
    const Template& ball = Use<Content>().Load<Template>("ball");
    std::vector<Ref<SceneObject>> pool;
    const auto idle = [](const SceneObject& object) { return !object.IsSwitchedOn(); };

    SceneObject& first = GetOrInstantiate(pool, ball, {1, 0, 0}, {}, idle);
    EXPECT_EQ(first.Name(), "Ball");
    // The first object is still switched on, so it does not meet the condition and a second copy
    // joins the pool.
    SceneObject& second = GetOrInstantiate(pool, ball, {2, 0, 0}, {}, idle);
    EXPECT_NE(&first, &second);
    first.SetActive(false);
    const Quat turn = Quat::FromEuler({0, 90, 0});
    // The reused object must take the new position and rotation, and the pool stays at two.
    EXPECT_EQ(&GetOrInstantiate(pool, ball, {3, 0, 0}, turn, idle), &first);
    EXPECT_EQ(first.Position(), (Vec3{3, 0, 0}));
    EXPECT_LT(AngleBetween(first.Rotation(), turn), 0.01f);
    EXPECT_EQ(pool.size(), 2u);
    EXPECT_EQ(InstantiateAndAdd(pool, ball, {4, 0, 0}, {}).Position(), (Vec3{4, 0, 0}));
    EXPECT_EQ(pool.size(), 3u);

    // A pool may also hold a component of the copies. The body moving at speed 3 is not slow, so
    // the second call makes another, and the third finds that one at rest and moves its object.
    std::vector<Ref<RigidBody>> bodies;
    const auto slow = [](const RigidBody& body) { return Length(body.Velocity()) < 1; };
    RigidBody& body = GetOrInstantiate(bodies, ball, {5, 0, 0}, {}, slow);
    body.SetVelocity({3, 0, 0});
    EXPECT_NE(&GetOrInstantiate(bodies, ball, {6, 0, 0}, {}, slow), &body);
    EXPECT_EQ(&GetOrInstantiate(bodies, ball, {7, 0, 0}, {}, slow), bodies[1].Pointer());
    EXPECT_EQ(bodies[1]->Object().Position(), (Vec3{7, 0, 0}));
    EXPECT_EQ(bodies.size(), 2u);
}

class TransformExtensionsTest : public WorldTest {
protected:
    TransformExtensionsTest() {
        LoadScene(R"(
            - name: Root
              children:
                - {name: A, children: [{name: Deep, children: [{name: Target, tag: deep}]}]}
                - {name: B, children: [{name: C}]}
                - {name: Target, tag: direct})");
    }
};

TEST_F(TransformExtensionsTest, FindDeepChildPrefersADirectChildAndPassesTheDestroyedBy) {
    // Depth-first order would come to the deep Target first, as A stands before it; the direct
    // child must win all the same.
    EXPECT_EQ(TransformExtensions::FindDeepChild(Find("Root"), "Target")->Tag(), "direct");
    EXPECT_EQ(TransformExtensions::FindDeepChild(Find("Root"), "C")->Name(), "C");
    EXPECT_FALSE(TransformExtensions::FindDeepChild(Find("Root"), "Root"));
    // No frame runs after Destroy, so the search itself has to pass over the destroyed object.
    Find("Root/Target").Destroy();
    EXPECT_EQ(TransformExtensions::FindDeepChild(Find("Root"), "Target")->Tag(), "deep");
}

TEST_F(TransformExtensionsTest, TraversalsVisitEveryObjectDepthFirst) {
    std::vector<std::string> names;
    TransformExtensions::TraverseAndExecute(Find("Root"), [&](SceneObject& o) { names.push_back(o.Name()); });
    EXPECT_EQ(Join({names.begin(), names.end()}), "Root, A, Deep, Target, B, C, Target");

    names.clear();
    // Root already fails the test with its four letters, yet all seven objects are visited: a
    // false result does not stop the walk.
    const bool allShort = TransformExtensions::TraverseExecuteAndCheck(Find("Root"), [&](SceneObject& o) {
        names.push_back(o.Name());
        return o.Name().size() < 4;
    });
    EXPECT_FALSE(allShort);
    EXPECT_EQ(names.size(), 7u);
    EXPECT_TRUE(TransformExtensions::TraverseExecuteAndCheck(Find("B"), [](SceneObject&) { return true; }));

    names.clear();
    TransformExtensions::ForEachChild(
        Find("Root"), [&](SceneObject& o, int i, char c) { names.push_back(Text(o.Name(), i, c)); }, '.');
    EXPECT_EQ(Join({names.begin(), names.end()}), "A0., B1., Target2.");

    Find("C").SetPosition({1, 2, 3});
    // AddParent returns the child, not the new parent.
    EXPECT_EQ(&TransformExtensions::AddParent(Find("C"), Find("A")), &Find("C"));
    EXPECT_EQ(Find("C").Parent().Pointer(), &Find("A"));
    EXPECT_EQ(Find("C").Position(), (Vec3{1, 2, 3}));
}

}  // namespace
}  // namespace game
