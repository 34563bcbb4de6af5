/*
 * Checks helpers that look up, add, cast, convert and copy components. The scene pairs a plain
 * crate with a barrel derived from it and an object with no such component, so that a lookup by
 * base class, by exact class and in vain can be told apart. Destroyed components get special care:
 * the helpers must treat them as absent, in some tests before a frame has run.
 */
#include "game/foundation/scene_object_extensions.h"

#include "engine/content/field_table.h"
#include "game/foundation/routine_extensions.h"
#include "support/world_test.h"

namespace game {
namespace {

using namespace SceneObjectExtensions;

struct Shouter {
    virtual ~Shouter() = default;
    virtual std::string Shout() const = 0;
};

struct Crate : Component, Shouter {
    int weight = 1;
    std::string label = "crate";

    std::string Shout() const override { return label; }
    void Describe(FieldTable& table) override {
        Component::Describe(table);
        table.Field("weight", weight);
        table.Field("label", label);
    }
};

// Barrel adds nothing, so whatever tells it from a Crate must go by its class and not by its
// fields. Lid shares only Component with them and serves for casts that must fail.
struct Barrel final : Crate {};
struct Lid final : Component {};

class SceneObjectExtensionsTest : public WorldTest {
protected:
    SceneObjectExtensionsTest() {
        // The scene names these classes, so they have to be registered before it is loaded.
        Register<Crate, Barrel, Lid>();
        LoadScene(R"(
            - {name: Box, Crate: {weight: 7, label: heavy}, Lid: {}}
            - {name: Tub, Barrel: {weight: 3, label: tub}}
            - {name: Empty})");
    }
};

TEST_F(SceneObjectExtensionsTest, HasComponentIsFalseAsSoonAsTheComponentIsDestroyed) {
    SceneObject& box = Find("Box");
    EXPECT_TRUE(HasComponent<Crate>(box));
    EXPECT_FALSE(HasComponent<Barrel>(box));
    box.Get<Crate>()->Destroy();
    EXPECT_FALSE(HasComponent<Crate>(box));
    EXPECT_TRUE(HasComponent<Lid>(box));
    RunFrames(1);
    EXPECT_FALSE(HasComponent<Crate>(box));
}

TEST_F(SceneObjectExtensionsTest, GetOrAddComponentAddsOnlyOnce) {
    SceneObject& empty = Find("Empty");
    Crate& first = GetOrAddComponent<Crate>(empty);
    Crate& second = GetOrAddComponent<Crate>(empty);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(empty.GetAll<Crate>().size(), 1u);
    EXPECT_EQ(&GetOrAddComponent<Crate>(Find("Box")), Find("Box").Get<Crate>().Pointer());

    Crate& viaComponent = BehaviourExtensions::GetOrAddComponent<Crate>(*Find("Box").Get<Lid>());
    EXPECT_EQ(&viaComponent, Find("Box").Get<Crate>().Pointer());

    // A destroyed one is as good as none.
    first.Destroy();
    // No frame has run since Destroy, so the helper must pass over a component that was destroyed
    // a moment ago.
    Crate& replacement = GetOrAddComponent<Crate>(empty);
    EXPECT_NE(&replacement, &first);
}

TEST_F(SceneObjectExtensionsTest, CastObjectKeepsEmptyEmptyAndRefusesAnotherType) {
    EXPECT_FALSE(CastObject<Crate>({}));
    const Ref<Referable> tub = Ref<Barrel>(*Find("Tub").Get<Barrel>());
    EXPECT_EQ(CastObject<Crate>(tub).Pointer(), Find("Tub").Get<Crate>().Pointer());
    // A live object of the wrong class throws, whereas an empty reference, or one whose object is
    // gone, comes back empty.
    EXPECT_THROW(CastObject<Lid>(tub), CastError);
    const Ref<Referable> gone = Ref<Lid>(*Find("Box").Get<Lid>());
    Find("Box").Get<Lid>()->Destroy();
    RunFrames(1);
    EXPECT_FALSE(CastObject<Lid>(gone));
}

TEST_F(SceneObjectExtensionsTest, ConvertObjectTakesNumbersFlagsAndTexts) {
    EXPECT_EQ(ConvertObject<int>(std::string("12")), 12);
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Further down, 300 throws
    // because an int8_t ends at 127.
    EXPECT_EQ(ConvertObject<int>(2.5), 2);
    EXPECT_EQ(ConvertObject<int>(3.5f), 4);
    EXPECT_EQ(ConvertObject<float>(std::string("0.25")), 0.25f);
    EXPECT_TRUE(ConvertObject<bool>(std::string("True")));
    EXPECT_EQ(ConvertObject<std::string>(7), "7");
    EXPECT_THROW(ConvertObject<int>(std::string("many")), CastError);
    EXPECT_THROW(ConvertObject<int8_t>(300), CastError);
}

TEST_F(SceneObjectExtensionsTest, CopiesGoOnlyBetweenComponentsOfOneClass) {
    Crate& box = *Find("Box").Get<Crate>();
    Crate& copy = Find("Empty").Add<Crate>();
    EXPECT_EQ(GetCopyOf(copy, box).Pointer(), &copy);
    EXPECT_EQ(copy.weight, 7);
    EXPECT_EQ(copy.label, "heavy");
    EXPECT_EQ(&copy.Object(), &Find("Empty"));

    const Crate& tub = *Find("Tub").Get<Crate>();
    // The source is a Barrel behind a Crate reference. The real classes differ, so the result is
    // empty and the copy keeps its weight of 7 instead of taking 3.
    EXPECT_FALSE(GetCopyOf(copy, tub));
    EXPECT_EQ(copy.weight, 7);

    const Ref<Crate> added = AddComponent(Find("Tub"), box);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->label, "heavy");
    EXPECT_EQ(&added->Object(), &Find("Tub"));
}

TEST_F(SceneObjectExtensionsTest, GetInterfacesListsTheImplementersAfresh) {
    // The three nulls must be gone afterwards: the list is replaced, not added to.
    std::vector<Shouter*> found{nullptr, nullptr, nullptr};
    GetInterfaces(Find("Tub"), found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->Shout(), "tub");
    GetInterfaces(Find("Empty"), found);
    EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace game
